/*
 * Works out how much of a scene the display shows, and from that the scale at which each scene's
 * art is drawn. ViewSizeFor is the shared sum: the live view uses it directly, and SceneDrawScale
 * uses it for scenes that are not running. The preload chain picks scenes near the current world,
 * pairs their sprites with those scales and warms them.
 */
#include "core/Display.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"

namespace zel {

void ViewSizeFor(double scene_w, double scene_h, int display_width, int display_height,
                 int fit_to_screen_height, double& view_w, double& view_h) {
  double aspect = display_height > 0 ? static_cast<double>(display_width) / display_height : 1;
  // With 0 the scene's width is kept: a scene 480 wide on a 1080 x 1920 display gives a view about
  // 853 high.
  if (fit_to_screen_height == 0) {
    view_w = scene_w;
    view_h = scene_w / aspect;
  } else {
    view_w = scene_h * aspect;
    view_h = scene_h;
  }
}

void ComputeViewportDimensions(Game& game, int display_width, int display_height,
                               int fit_to_screen_height) {
  game.engine.SetWindowSize(display_width, display_height);
  if (!game.engine.HasCurrentScene()) return;
  Scene& scene = game.engine.scene();
  View& v = scene.view();
  ViewSizeFor(scene.width(), scene.height(), display_width, display_height, fit_to_screen_height,
              v.w, v.h);
  v.port_w = display_width;
  v.port_h = display_height;
}

void SetDisplayValues(Globals& g, int display_width, int display_height) {
  g.DisplayWidth = display_width;
  g.DisplayHeight = display_height;
  double ratio = display_height > 0 ? static_cast<double>(display_width) / display_height : 1;
  g.IsTablet = ratio >= 0.67 ? 1 : 0;
  // A 768 x 1024 display has ratio 0.75, so it counts as a tablet and scales to about 0.75.
  // Narrower displays are capped at 1.
  g.scaleUI = std::min(1.0, 0.5620608899297423 / ratio);
}

// Returns 0 when no scale can be worked out, which ArtKeptWarm takes as a reason to skip the
// scene.
double SceneDrawScale(Game& game, const std::string& scene) {
  const Engine::SceneDef* def = game.engine.FindScene(scene);
  const int out_w = game.assets.OutputWidth();
  if (!def || out_w <= 0) return 0;
  double view_w = 0, view_h = 0;
  ViewSizeFor(def->width, def->height, game.globals.DisplayWidth, game.globals.DisplayHeight, 0,
              view_w, view_h);
  return view_w > 0 ? out_w / view_w : 0;
}

std::vector<std::string> ScenesKeptWarm(Game& game, int world) {
  std::vector<std::string> scenes;
  for (const std::string& name : game.engine.SceneNames()) {
    const int w = WorldOfScene(name);
    // For world 3 this keeps worlds 3 and 4, plus scenes numbered 0.
    if (w == 0 || w == world || w == world + 1) scenes.push_back(name);
  }
  return scenes;
}

std::vector<ArtAtScale> ArtKeptWarm(Game& game, int world) {
  std::vector<ArtAtScale> art;
  for (const std::string& scene : ScenesKeptWarm(game, world)) {
    const double scale = SceneDrawScale(game, scene);
    if (scale <= 0) continue;
    for (std::string& sprite : game.engine.SceneArt(scene))
      if (sprite != "spr_UnwrapCategoryAnimation") art.push_back({std::move(sprite), scale});
  }
  return art;
}

void PreloadTextures(Game& game) {
  for (const ArtAtScale& a : ArtKeptWarm(game, game.userPreferences().currentWorld))
    game.assets.Warm(a.sprite, a.scale);
}

void InitObject::OnCreate() {
  ComputeViewportDimensions(game(), globals().DisplayWidth, globals().DisplayHeight, 0);
}

}  // namespace zel
