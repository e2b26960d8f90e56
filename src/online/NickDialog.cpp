/*
 * Adapts Change_Name to the dialog interface sign-in uses; without a current scene, IsOpen answers
 * false and Open drops the callback unrun.
 */
#include "online/NickDialog.h"

#include "core/Game.h"
#include "online/Change_Name.h"

namespace zel {

bool ChangeNameDialog::IsOpen(Game& game) {
  return game.engine.HasCurrentScene() && game.engine.scene().Exists<Change_Name>();
}

void ChangeNameDialog::Open(Game& game, SignInCallback callback) {
  if (!game.engine.HasCurrentScene()) return;
  Change_Name::Open(game, callback);
}

}  // namespace zel
