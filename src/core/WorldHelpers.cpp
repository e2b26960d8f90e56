/*
 * Ties a world number to its scene name, map path and path colour, and counts the worlds the
 * content supports. Numbers run from 1 to kWorldScenes; outside that range rooms and paths fall
 * back to world 1, while the colour is black.
 */
#include "core/WorldHelpers.h"

#include <cmath>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "engine/SceneLayout.h"

namespace zel {

std::string GetRoomForCurrentWorld(int world) {
  if (world < 1 || world > kWorldScenes) world = 1;
  return "world_" + std::to_string(world);
}

std::string GetRoomForCurrentWorld(const std::string& world) {
  double w = 0;
  // Bounding the number first keeps the cast to int defined; a fraction is then cut off, so "3.7"
  // opens world_3.
  if (!IniFile::ParseReal(world, w) || !std::isfinite(w) || std::abs(w) > 1000) w = 1;
  return GetRoomForCurrentWorld(static_cast<int>(w));
}

// A world counts only with both its scene and a sentence file in the current language. Counting
// stops at the first gap: with worlds 1, 2 and 4 present the result is 2.
int get_number_of_worlds(Game& game) {
  int last = 0;
  for (int n = 1; n <= kWorldScenes; ++n) {
    if (!game.engine.HasScene("world_" + std::to_string(n))) break;
    if (!game.data_ini.Exists(SentenceFileName(game.globals.LanguageCode, n))) break;
    last = n;
  }
  return last;
}

int WorldOfScene(const std::string& name) {
  if (name.rfind("world_", 0) != 0) return 0;
  std::string rest = name.substr(6);
  // At most two digits keeps stoi within range; "world_07" still gives 7.
  if (rest.empty() || rest.size() > 2) return 0;
  for (char c : rest)
    if (c < '0' || c > '9') return 0;
  int w = std::stoi(rest);
  return w >= 1 && w <= kWorldScenes ? w : 0;
}

int IsCurrentWorldRoom(Game& game) {
  if (!game.engine.HasCurrentScene()) return 0;
  return WorldOfScene(game.engine.scene().name()) != 0 ? 1 : 0;
}

const Path& get_path_for_world(Game& game, int world) {
  // The result is a reference, so the empty path must outlive the call.
  static const Path kEmpty;
  if (world < 1 || world > kWorldScenes) world = 1;
  const SceneLayout* layout = game.WorldLayout(world);
  if (!layout) layout = game.WorldLayout(1);
  return layout ? layout->path : kEmpty;
}

Color PathColourOf(int world) {
  switch (world) {
    case 1:
    case 6:
    case 10:
    case 16:
    case 19:
      return Color::Rgb(141, 221, 96);
    case 2:
    case 7:
    case 12:
    case 15:
    case 20:
      return Color::Rgb(255, 133, 0);
    case 3:
    case 8:
    case 11:
    case 17:
      return Color::Rgb(0, 204, 250);
    case 4:
    case 9:
    case 14:
    case 21:
      return Color::Rgb(12, 204, 83);
    case 5:
    case 13:
    case 18:
      return Color::Rgb(102, 186, 255);
    // Worlds 1 to 21 all have a case above; a world added later stays black until it gets one.
    default:
      return Color::Black();
  }
}

Color GetPathColourForWorld(Game& game) {
  return PathColourOf(game.userPreferences().currentWorld);
}

}  // namespace zel
