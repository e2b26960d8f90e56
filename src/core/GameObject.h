#pragma once
#include "core/Game.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace zel {

// Base of the game's objects: an engine object that knows its game context.
class GameObject : public Object {
 public:
  Game& game() const { return Game::Of(*this); }
  Globals& globals() const { return game().globals; }
};

}  // namespace zel
