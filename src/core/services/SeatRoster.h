#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// What the seats of the game room show now, so new bots pick other names and portraits.
class SeatRoster {
 public:
  virtual ~SeatRoster() = default;

  // The seats' names, upper-cased as they show.
  virtual std::vector<std::string> SeatNames(Game&) { return {}; }
  // The seats' portrait sprites.
  virtual std::vector<std::string> SeatAvatars(Game&) { return {}; }
};

}  // namespace zel
