#pragma once
#include <memory>

#include "core/GameObject.h"
#include "engine/Handle.h"
#include "online/SignInCallback.h"

namespace zel {

class NickDialog;

// What the options panel's change-nick entry hands to sign-in when the server does not know
// the player yet: once the player is signed in and known, the nick dialog opens, while the
// entry that asked is still there. At most one waits at a time; it goes with its scene.
class NickChangeOpener : public GameObject, public SignInCaller {
 public:
  enum Operation { kOpenNickDialog = 2 };
  void RunCallerEvent(int operation) override;
  // The entry's click: the dialog at once for a known player, else sign-in first.
  static void Request(Game& game, Object& entry, std::shared_ptr<NickDialog> dialog);

 private:
  Handle<Object> entry_;
  std::shared_ptr<NickDialog> dialog_;
};

}  // namespace zel
