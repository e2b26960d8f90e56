#include "online/Facebook.h"

#include "core/Game.h"

namespace zel {

Facebook* Facebook::Of(Game& game) {
  return dynamic_cast<Facebook*>(game.Facebook.get());
}

}  // namespace zel
