#pragma once

namespace zel {

// What the connection popup tells; its value is the popup's textType.
enum class NetworkPopupKind {
  Disconnected = 0,   // lost the connection during a game
  NoInternet = 1,     // no connection outside the game room
  ServerProblem = 2,  // the server stayed out of reach or reported a problem
};

}  // namespace zel
