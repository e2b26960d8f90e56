#include "worldmap/WorldMapModule.h"

#include "core/Game.h"

namespace zel {

void RegisterWorldMapModule(Game& /*game*/) {}

}  // namespace zel
