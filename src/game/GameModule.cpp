#include "game/GameModule.h"

#include "core/Game.h"

namespace zel {

void RegisterGameModule(Game& /*game*/) {}

}  // namespace zel
