#pragma once
#include <string_view>

namespace zel {

class Game;

// Opens a link from the ad server through the device's link service when it is a web or
// store page; false otherwise.
bool OpenAdLink(Game& game, std::string_view url);

}  // namespace zel
