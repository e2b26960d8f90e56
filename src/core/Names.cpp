/*
 * Fills the game's lists of names and portraits, picks entries from them at random while avoiding
 * those in use, and reads the place names of the worlds. LoadNames and LoadPlayerProfiles have to
 * run before the pickers and GetAvatar, which log a warning and return "" when they find an empty
 * list. The place names are not kept in the game: each call reads them from the city file's data.
 */
#include "core/Names.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/Language.h"
#include "core/services/HotseatRoster.h"
#include "core/services/SeatRoster.h"
#include "platform/RecordNumber.h"

namespace zel {

namespace {

constexpr int kPickTries = 100;
constexpr const char* kCityNamesFile = "city_names.ini";

std::vector<std::string> ReadNameList(Game& game, const std::string& file) {
  std::vector<std::string> out;
  const IniFile* ini = game.data_ini.Get(file);
  if (!ini) {
    game.log.Warn("names file missing: " + file);
    return out;
  }
  // The keys must run from name_0 without a gap, as the first missing number ends the list: with
  // name_0, name_1 and name_3 only two names are read.
  for (int i = 0; ini->HasKey("names", "name_" + std::to_string(i)); ++i)
    out.push_back(ini->ReadString("names", "name_" + std::to_string(i)));
  return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Up to kPickTries uniform draws for an entry whose key is not taken; then the first entry.
// An empty list gives "" (and a log line) rather than an out-of-range read.
std::string PickAvoiding(Game& game, const std::vector<std::string>& list,
                         const std::vector<std::string>& taken, bool compare_upper,
                         const char* what) {
  if (list.empty()) {
    game.log.Warn(std::string("no ") + what + " to pick from");
    return "";
  }
  // The limit keeps the loop finite when every entry is taken. With 10 portraits and 9 taken, all
  // 100 draws miss about 3 times in 100,000, and the result is then a duplicate if the first entry
  // is taken.
  for (int i = 0; i < kPickTries; ++i) {
    const std::string& candidate =
        list[static_cast<size_t>(game.random.Int(0, static_cast<int>(list.size()) - 1))];
    // The upper-cased key serves only the comparison; the caller gets the entry as the list spells
    // it.
    const std::string key = compare_upper ? StringUpperPolishCharacters(candidate) : candidate;
    if (!Contains(taken, key)) return candidate;
  }
  return list.front();
}

// Any gender but 1 counts as a woman here and in ProfilesOf, while GetAvatar counts any but 2 as a
// man, so the three agree only on 1 and 2.
const std::vector<std::string>& NamesOf(Game& game, int gender) {
  return gender == 1 ? game.ManNames : game.WomanNames;
}

const std::vector<std::string>& ProfilesOf(Game& game, int gender) {
  return gender == 1 ? game.ManProfiles : game.WomanProfiles;
}

std::string WorldSection(int world) {
  return "world_" + std::to_string(world);
}

}  // namespace

void LoadNames(Game& game) {
  const std::string& lang = game.globals.LanguageCode;
  // Both lists are replaced whole, so loading again after a language change leaves no names of the
  // old language behind.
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

int RandomGender(Game& game) {
  return game.random.Real(0, 100) > 50 ? 1 : 2;
}

std::string PickRandomName(Game& game, int gender) {
  // Seats show their names upper-cased, so the file's names are compared the same way.
  std::vector<std::string> taken = game.seat_roster().SeatNames(game);
  for (std::string& name : taken) name = StringUpperPolishCharacters(name);
  return PickAvoiding(game, NamesOf(game, gender), taken, true, "names");
}

std::string PickRandomProfileImage(Game& game, int gender) {
  return PickAvoiding(game, ProfilesOf(game, gender), game.seat_roster().SeatAvatars(game), false,
                      "portraits");
}

std::string PickRandomProfileImageInMultiplayer(Game& game, int gender) {
  return PickAvoiding(game, ProfilesOf(game, gender), game.hotseat_roster().HotseatAvatars(game),
                      false, "portraits");
}

std::string GetAvatar(Game& game, int gender, const Record& index) {
  const std::vector<std::string>& list = gender == 2 ? game.WomanProfiles : game.ManProfiles;
  // This has to come before the bounds are worked out: size() - 1 on an empty list would wrap
  // round to a huge number.
  if (list.empty()) {
    game.log.Warn("no portraits loaded");
    return "";
  }
  const double value = RecordNumber(index).value_or(0);
  const double last = static_cast<double>(list.size() - 1);
  // The clamp is done on the double, because converting a negative or too large double to size_t
  // is undefined. With 10 portraits, 12.7 becomes 12 and then 9, and -3 becomes 0.
  const double clamped = std::clamp(std::trunc(value), 0.0, last);
  return list[static_cast<size_t>(clamped)];
}

std::vector<std::string> loadNamesForWorld(Game& game, int world) {
  std::vector<std::string> out;
  const IniFile* ini = game.data_ini.Get(kCityNamesFile);
  if (!ini) return out;
  const std::string section = WorldSection(world);
  // As in ReadNameList, the first missing number ends the list.
  for (int i = 0; ini->HasKey(section, "name_" + std::to_string(i)); ++i)
    out.push_back(ini->ReadString(section, "name_" + std::to_string(i)));
  return out;
}

std::string loadRegionName(Game& game, int world) {
  const IniFile* ini = game.data_ini.Get(kCityNamesFile);
  if (!ini || !ini->HasKey(WorldSection(world), "world_name")) return "Brak";
  return ini->ReadString(WorldSection(world), "world_name");
}

}  // namespace zel
