/*
 * Builds the record that describes one seat in a multiplayer game, and the default name of a
 * hot-seat player.
 */
#include "multiplayer/SeatEntry.h"

#include <nlohmann/json.hpp>

#include "core/Language.h"

namespace zel {

Record MakeSeatEntry(const std::string& name, int gender, const std::string& avatar, int turn) {
  Record entry = Record::object();
  entry["name"] = name;
  entry["gender"] = gender;
  entry["avatar"] = avatar;
  entry["turn"] = turn;
  return entry;
}

// For n = 2 the result is the translated word, a space and "2".
std::string HotSeatPlayerName(Game& game, int n) {
  return GetString(game, "player_index") + " " + std::to_string(n);
}

}  // namespace zel
