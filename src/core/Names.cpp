#include "core/Names.h"

#include "core/Game.h"

namespace zel {

namespace {
std::vector<std::string> ReadNameList(Game& game, const std::string& file) {
  std::vector<std::string> out;
  const IniFile* ini = game.data_ini.Get(file);
  if (!ini) {
    game.log.Warn("names file missing: " + file);
    return out;
  }
  for (int i = 0; ini->HasKey("names", "name_" + std::to_string(i)); ++i)
    out.push_back(ini->ReadString("names", "name_" + std::to_string(i)));
  return out;
}
}  // namespace

void LoadNames(Game& game) {
  const std::string& lang = game.globals.LanguageCode;
  game.ManNames = ReadNameList(game, "names/male_names_" + lang + ".ini");
  game.WomanNames = ReadNameList(game, "names/female_names_" + lang + ".ini");
}

void LoadPlayerProfiles(Game& game) {
  // The order is the same on every device: a portrait travels as its index.
  game.WomanProfiles.clear();
  game.ManProfiles.clear();
  for (int i = 0; i < 10; ++i) {
    game.WomanProfiles.push_back("spr_profile_woman_" + std::to_string(i));
    game.ManProfiles.push_back("spr_profile_man_" + std::to_string(i));
  }
}

}  // namespace zel
