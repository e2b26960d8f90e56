#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "app/Wiring.h"
#include "core/Wheels.h"
#include "support/Harness.h"

// Every sprite and sound the code names must be there: the names written in src/, the names
// the code builds from a prefix, the wheel's piece table in every language, the art tables'
// origins and the art registered for each object kind.
namespace zel::test {

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLanguages = {"pl", "pt", "hr", "ru"};

std::vector<std::string> Range(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
  return out;
}

// How the code completes each sprite name it writes only as a prefix. A new prefix in src/
// must be added here, so its names are checked too.
const std::map<std::string, std::vector<std::string>>& PrefixCompletions() {
  static const std::map<std::string, std::vector<std::string>> table = {
      {"spr_avatar_bg_", Range(0, 3)},  // seat ids
      {"spr_avatar_bg_circle_", Range(0, 3)},
      {"spr_avatar_bg_mp_", Range(0, 3)},
      {"spr_bg_menu_top_", Range(0, 3)},
      {"spr_fb_photo_ring_", Range(0, 3)},  // seat positions
      {"spr_TimeOutPopUpCharacter", Range(1, 2)},
      {"spr_finish_panel_victory_banner2_", kLanguages},
      {"spr_game_room_finish_panel_lose_", kLanguages},
      {"spr_game_room_finish_panel_lose_man_", kLanguages},
      {"spr_game_room_finish_panel_win_", kLanguages},
      {"spr_game_room_finish_panel_win_man_", kLanguages},
      {"spr_logo_", kLanguages},
      {"spr_medal_", Range(1, 3)},        // the ranking's first three places
      {"spr_profile_man_", Range(0, 9)},  // portrait indexes
      {"spr_rate_app_button_", kLanguages},
      {"spr_rate_app_decline_", kLanguages},
      {"spr_profile_woman_", Range(0, 9)},
      {"spr_wheel_digit_", Range(0, 9)},
      {"spr_wheel_digit_back_", Range(0, 9)},
      {"spr_world_bg_", Range(1, 21)},  // worlds
  };
  return table;
}

// Names in src/ that are not art the game draws.
const std::set<std::string> kNotArt = {
    "spr_UnwrapCategoryAnimation",  // named only to be left out of the warm-up
};

bool SpriteFileExists(const std::string& name) {
  const fs::path art = RuntimeDir() / "assets" / "art";
  return fs::exists(art / (name + ".svg")) || fs::exists(art / (name + "_f0.svg"));
}

bool SoundFileExists(const std::string& name) {
  return fs::exists(RuntimeDir() / "assets" / "sounds" / (name + ".wav"));
}

struct NamesInSource {
  std::map<std::string, std::string> sprites;  // name → a file that writes it
  std::map<std::string, std::string> sounds;
};

NamesInSource ScanSource() {
  static const std::regex kSprite(R"re("(spr_[A-Za-z0-9_]*)")re");
  static const std::regex kSound(
      R"re("([A-Z][A-Za-z]*(?:Sound|Jingle)[A-Za-z]*|snd_[a-z0-9_]+)")re");
  static const std::regex kPlayed(R"re(Play(?:Sound|Music)\([^,()]*,\s*"([^"]+)")re");
  NamesInSource out;
  const fs::path src = SourceDir() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = text.str();
    const std::string file = fs::relative(entry.path(), SourceDir()).string();
    for (std::sregex_iterator it(code.begin(), code.end(), kSprite), end; it != end; ++it)
      out.sprites.emplace((*it)[1], file);
    for (const std::regex* re : {&kSound, &kPlayed})
      for (std::sregex_iterator it(code.begin(), code.end(), *re), end; it != end; ++it)
        out.sounds.emplace((*it)[1], file);
  }
  return out;
}

}  // namespace

TEST(AssetNames, EverySpriteAndSoundWrittenInTheCodeExists) {
  const NamesInSource names = ScanSource();
  ASSERT_GT(names.sprites.size(), 50u) << "the scan of src/ found almost no sprite names";
  ASSERT_GT(names.sounds.size(), 10u) << "the scan of src/ found almost no sound names";
  for (const auto& [name, file] : names.sprites) {
    if (kNotArt.count(name)) continue;
    // A prefix ends in "_", or is listed with what completes it (a name and a digit).
    if (name.back() == '_' || PrefixCompletions().count(name)) {
      auto completions = PrefixCompletions().find(name);
      if (completions == PrefixCompletions().end()) {
        ADD_FAILURE() << file << " builds sprite names from \"" << name
                      << "\": list what completes it in this test";
        continue;
      }
      for (const std::string& tail : completions->second)
        EXPECT_TRUE(SpriteFileExists(name + tail)) << file << ": sprite " << name + tail;
      continue;
    }
    // Worded wheel pieces exist once per language, under the name plus the language code.
    bool per_language = true;
    for (const std::string& lang : kLanguages)
      per_language = per_language && SpriteFileExists(name + "_" + lang);
    EXPECT_TRUE(SpriteFileExists(name) || per_language) << file << ": sprite " << name;
  }
  for (const auto& [name, file] : names.sounds)
    EXPECT_TRUE(SoundFileExists(name)) << file << ": sound " << name;
  // A prefix the code no longer writes would leave its entry checking nothing.
  for (const auto& [prefix, tails] : PrefixCompletions())
    EXPECT_TRUE(names.sprites.count(prefix)) << "no longer in src/: " << prefix;
}

TEST(AssetNames, TheWheelPiecesOfEveryLanguageHaveTheirArt) {
  TestGame t;
  for (const std::string& lang : kLanguages) {
    t.globals().LanguageCode = lang;
    for (long long id = 1; id <= 20; ++id) {
      ASSERT_TRUE(IsKnownPieceId(id)) << id;
      const Record piece = get_piece_type_from_id(t.game(), id);
      const std::string sprite = piece["sprite"].get<std::string>();
      EXPECT_TRUE(SpriteFileExists(sprite)) << lang << " piece " << id << ": " << sprite;
    }
  }
}

TEST(AssetNames, TheArtTablesAndTheScenesArtListsNameOnlyArtThatExists) {
  // Origins in the art tables of a sprite that is gone mean a renamed or lost file.
  const fs::path art = RuntimeDir() / "assets" / "art";
  int sections = 0;
  for (const auto& entry : fs::directory_iterator(art)) {
    if (entry.path().extension() != ".ini") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() < 3 || line.front() != '[' || line.back() != ']') continue;
      ++sections;
      const std::string name = line.substr(1, line.size() - 2);
      EXPECT_TRUE(SpriteFileExists(name)) << entry.path().filename().string() << ": " << name;
    }
  }
  EXPECT_GT(sections, 20);

  // The art every scene is warmed with, as the desktop wires the game.
  TestGame t({.wire = [](Game& g) { WireDesktop(g); }});
  const Engine& engine = t.game().engine;
  int listed = 0;
  for (const std::string& scene : engine.SceneNames()) {
    for (const std::string& sprite : engine.SceneArt(scene)) {
      ++listed;
      if (kNotArt.count(sprite)) continue;
      EXPECT_TRUE(SpriteFileExists(sprite)) << scene << ": " << sprite;
    }
  }
  EXPECT_GT(listed, 0);
}

}  // namespace zel::test
