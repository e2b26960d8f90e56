#pragma once
#include "core/Record.h"

namespace zel {

class Game;
class Object;
class Scene;

// What the rest of the game asks of the game-server client. Until the online layer puts its
// own in place, nothing is online: no manager, no sign-in, no popup.
class OnlineClient {
 public:
  virtual ~OnlineClient() = default;

  // Creates the long-lived request queue in the scene and returns it (or nullptr).
  virtual Object* CreateNetworkManager(Game&, Scene&) { return nullptr; }
  // Creates the sign-in objects and starts the road that ends in
  // LoadingController.FinishLoading. False: there is no sign-in, loading goes straight on.
  virtual bool StartSignIn(Game&, Scene&) { return false; }
  // A back key hid a visible sign-in overlay: the connection popup that the abandoned
  // sign-in would bring passes silently.
  virtual void IgnoreNextPopup(Game&) {}
  // Sends the player's progress, after a solved sentence on the world map.
  virtual void UploadProgress(Game&) {}
  // Whether a connection-failure popup is up (the game room refuses presses then).
  virtual bool NetworkPopupOpen(Game&) { return false; }
  // Opens the profile chooser over the current scene (a player without a profile, or the
  // options panel's change-portrait entry); never a second one.
  virtual void OpenProfileChooser(Game&) {}
  // The options panel's change-nick entry was clicked: the nick dialog opens, after a
  // sign-in first when the server does not know the player yet. What sign-in brings back
  // is dropped once the entry has gone.
  virtual void RequestNickChange(Game&, Object& /*entry*/) {}
  // The player's money in the top bar was pressed: signs in when needed, then shows the
  // ranking.
  virtual void OpenRanking(Game&) {}
  // The player left the online game in this room before it ended.
  virtual void LeaveOnlineGame(Game&, int /*room_id*/) {}
  // A resumed online game in this room was solved and can be closed on the server.
  virtual void CloseSolvedOnlineGame(Game&, int /*room_id*/) {}
  // Posts one move of this device's seat: the whole body of the move request. No reply is
  // read.
  virtual void SendMove(Game&, const Record& /*body*/) {}
  // Asks for the record of the current online room; the reply runs `operation` on the
  // caller (a ReplyReceiver), unless the caller has gone by then.
  virtual void PollGame(Game&, Object& /*caller*/, int /*operation*/) {}
  // The server no longer knows the online room of the game being played.
  virtual void OnlineGameGone(Game&) {}
};

}  // namespace zel
