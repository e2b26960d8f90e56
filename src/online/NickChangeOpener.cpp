#include "online/NickChangeOpener.h"

#include "core/Globals.h"
#include "online/Google_Play.h"
#include "online/NickDialog.h"

namespace zel {

void NickChangeOpener::RunCallerEvent(int operation) {
  if (operation != kOpenNickDialog) return;
  Destroy();
  // A panel closed meanwhile takes its request with it. A sign-in that had to take a nick
  // first brings the player back here while that dialog fades out: the nick was just
  // chosen, so a second dialog does not follow it.
  if (!entry_.get() || !dialog_ || dialog_->IsOpen(game())) return;
  dialog_->Open(game(), {});
}

void NickChangeOpener::Request(Game& game, Object& entry, std::shared_ptr<NickDialog> dialog) {
  if (!game.engine.HasCurrentScene() || !dialog) return;
  const Globals& g = game.globals;
  if (!g.googlePlayerId.empty() && !g.playerName.empty()) {
    if (!dialog->IsOpen(game)) dialog->Open(game, {});
    return;
  }
  Google_Play* gp = Google_Play::Of(game);
  if (!gp) return;
  Scene& scene = game.engine.scene();
  NickChangeOpener* opener = scene.First<NickChangeOpener>();
  if (!opener) opener = scene.Create<NickChangeOpener>();
  opener->entry_ = Handle<Object>(&entry);
  opener->dialog_ = std::move(dialog);
  gp->EnsureSignedInFor(opener, kOpenNickDialog);
}

}  // namespace zel
