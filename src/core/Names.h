#pragma once
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Record.h"

namespace zel {

class Game;

// Bot names and portraits, and the place names of the world map.
void LoadNames(Game& game);
void LoadPlayerProfiles(Game& game);

// 1 (man) or 2 (woman), about half the time each.
int RandomGender(Game& game);
// A first name as the name file writes it, one that no seat shows (upper-cased) when the
// list allows; "" when the list is empty.
std::string PickRandomName(Game& game, int gender);
// A portrait that no seat shows, when the list allows; "" when the list is empty.
std::string PickRandomProfileImage(Game& game, int gender);
// The same, avoiding the portraits the hot-seat entries hold.
std::string PickRandomProfileImageInMultiplayer(Game& game, int gender);
// The portrait of a gender (2 woman, anything else man) at an index (number or text),
// clamped to the list.
std::string GetAvatar(Game& game, int gender, const Record& index);
// The place names of a world's mini-boss and boss levels, in map order.
std::vector<std::string> loadNamesForWorld(Game& game, int world);
// The name of a world's region; "Brak" when the file has none.
std::string loadRegionName(Game& game, int world);

}  // namespace zel
