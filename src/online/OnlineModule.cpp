#include "online/OnlineModule.h"

#include "core/Game.h"

namespace zel {

void RegisterOnlineModule(Game& /*game*/) {}

}  // namespace zel
