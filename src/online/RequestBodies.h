#pragma once
#include <ctime>
#include <string>

#include "core/Globals.h"
#include "core/Record.h"
#include "online/RequestType.h"

namespace zel {

class Game;

// "YYYY-MM-DD HH:MM:SS" with leading zeros, from a local date and time.
std::string get_string_from_date(const std::tm& date);

// SHA-1 (40 lower-case hex digits) over the player id, world, level, money, the player id
// again, the date text and the salt, joined without separators. Neither the result nor
// what it is computed over may ever be logged.
std::string ProgressSignature(const std::string& player_id, long long world, long long level,
                              long long money, const std::string& date, const std::string& salt);

// The JSON body of a request, from the globals and preferences as they are now. SendMove
// takes the map left in the manager (passed here) and CreateFacebookGame empties
// facebookUsers.
Record BuildRequestBody(Game& game, RequestType type, Record* move_map);

}  // namespace zel
