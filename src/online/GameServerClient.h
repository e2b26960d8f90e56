#pragma once
#include <memory>

#include "core/services/OnlineClient.h"

namespace zel {

class NickDialog;

// The online client of a wired game: the request queue, sign-in and the connection popup.
class GameServerClient : public OnlineClient {
 public:
  // nick_dialog: what sign-in opens when the server holds no account for the player (none:
  // the game's own dialog).
  explicit GameServerClient(std::shared_ptr<NickDialog> nick_dialog = nullptr);

  Object* CreateNetworkManager(Game& game, Scene& scene) override;
  bool StartSignIn(Game& game, Scene& scene) override;
  void IgnoreNextPopup(Game& game) override;
  void UploadProgress(Game& game) override;
  bool NetworkPopupOpen(Game& game) override;
  void LeaveOnlineGame(Game& game, int room_id) override;
  void CloseSolvedOnlineGame(Game& game, int room_id) override;
  void SendMove(Game& game, const Record& body) override;
  void PollGame(Game& game, Object& caller, int operation) override;
  // The disconnected popup, whose OK leaves the game room.
  void OnlineGameGone(Game& game) override;
  void OpenProfileChooser(Game& game) override;
  void RequestNickChange(Game& game, Object& entry) override;
  void OpenRanking(Game& game) override;

 private:
  std::shared_ptr<NickDialog> nick_dialog_;
};

}  // namespace zel
