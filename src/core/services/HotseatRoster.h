#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// The portraits the hot-seat entries hold, so a new entry picks another.
class HotseatRoster {
 public:
  virtual ~HotseatRoster() = default;

  virtual std::vector<std::string> HotseatAvatars(Game&) { return {}; }
};

}  // namespace zel
