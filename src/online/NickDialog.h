#pragma once
#include <memory>

#include "online/SignInCallback.h"

namespace zel {

class Game;

// The change-nick dialog as sign-in uses it, opened when the server holds no account for
// the player. Its OK button registers the nick and then runs the callback handed over;
// its buttons also let start-up go on.
class NickDialog {
 public:
  virtual ~NickDialog() = default;
  virtual bool IsOpen(Game& game) = 0;
  virtual void Open(Game& game, SignInCallback callback) = 0;
};

// Stands in until the dialog is built: says so in the log and lets start-up go on, so the
// game never waits for a dialog that cannot open.
class NickDialogNotBuilt final : public NickDialog {
 public:
  bool IsOpen(Game&) override { return false; }
  void Open(Game& game, SignInCallback callback) override;
};

}  // namespace zel
