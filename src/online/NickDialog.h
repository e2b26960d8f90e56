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

// The game's own dialog (Change_Name) over the current scene.
class ChangeNameDialog final : public NickDialog {
 public:
  bool IsOpen(Game& game) override;
  void Open(Game& game, SignInCallback callback) override;
};

}  // namespace zel
