#pragma once
#include <string>

namespace zel {

class Game;

// Whether a link is one the game hands to the device: a web page (http, https) or a store
// page (market, itms-apps); anything else could start some other program.
bool IsOpenableLink(const std::string& url);
// Hands the link to the device's link service; a refused link is logged and not opened.
bool OpenGameLink(Game& game, const std::string& url);

}  // namespace zel
