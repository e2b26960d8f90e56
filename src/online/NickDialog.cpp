#include "online/NickDialog.h"

#include "core/Game.h"
#include "core/LoadingController.h"

namespace zel {

void NickDialogNotBuilt::Open(Game& game, SignInCallback /*callback*/) {
  game.log.Info("the server has no account yet and the nick dialog is not available");
  FinishLoadingIfLoading(game);
}

}  // namespace zel
