#pragma once
#include "game/Player.h"

namespace zel {

// This device's seat in an online game. Posting its moves to the server comes with the
// online game itself; until then its actions go straight to the controller.
class Player_Network_Local : public Player {};

// Another player's seat in an online game: an automatic seat whose moves are replayed from
// the server. Until the replay is built it makes no move of its own.
class Player_Network_Remote : public Player {
 public:
  void OnCreate() override {
    Player::OnCreate();
    isBot = 1;
  }
};

}  // namespace zel
