#pragma once
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "core/ui/MenuOverlay.h"
#include "engine/Handle.h"
#include "online/PopupExits.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel {

class HotseatPlayer;
class WebJoinRequest;
class WebModePlayer;

// The panel that slides in over the world map from the right under the tabs. It shows the
// three mode buttons first and then hosts the screen of the chosen mode; every object of
// those screens belongs to it, moves with its slide-out and ends with it. While it exists
// the map and its level buttons take no presses and the map leaves the back key to it.
//
// x is the panel's left edge (0 fully in, the view width fully out); y its top as a
// distance from the view top, one unit under the tabs' lower edge.
class MultiPlayerMenu : public MenuOverlay,
                        public TabMenu,
                        public ReturnsToModeSelection,
                        public ReplyReceiver {
 public:
  // Reply operations of the web-mode search.
  static constexpr int kPollReplyOp = 2;
  static constexpr double kPollPeriod = 2;       // seconds between room polls
  static constexpr double kGameStartWait = 0.5;  // after the last name shows
  static constexpr const char* kSprite = "spr_multiplayer_menu_bg";
  static constexpr double kModeButtonsFadeInDelay = 0.4;  // seconds

  int animatingPanelSlideIn = 1;
  double slideInSpeed = 0;
  int animatingPanelSlideOut = 0;
  // The four hot-seat seats in seat-colour order, while the hot-seat screen shows.
  std::vector<Handle<HotseatPlayer>> players;
  // The four seats of the web-mode search, while it shows.
  std::vector<Handle<WebModePlayer>> webPlayers;
  // A room joined by the search that has been neither cancelled nor entered.
  bool search_running = false;

  MultiPlayerMenu() : MenuOverlay(MenuOverlayKind::MultiPlayerMenu) {}

  // MultiPlayerButton.OpenMultiplayerMenu: a new menu, a fresh one for one sliding out, or
  // the open one sliding in again.
  static void OpenMultiplayerMenu(Game& game);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnBackUp() override;
  void OnTimer(int n) override;
  void OnDestroy() override;
  // The single-game tab: the slide-in stops and the slide-out starts.
  void SlideOutFromTab() override;

  void ShowModeButtons();
  void ShowHotSeatSetup();
  // The Facebook games screen: the add-game button, the title and a new games list, which
  // asks the server for the games.
  void ShowFacebookGames();
  void StartHotSeatGame();
  // Also the connection popup's way back for the no-internet and server-problem kinds.
  void BackToModeSelection() override;
  void MoveChildrenWithPanel();

  // The web-mode search: the join request, the screen, the replies, the start and cancel.
  void StartGameSearch();
  void ShowWebModeScreen();
  void HandleJoinGameReply();
  void HandlePollGameReply();
  void RevealJoinedOpponents(const Record& reply);
  void CancelWebSearch();
  // The seat whose reveal ends last has shown its name: the game starts after the wait.
  void ArmGameStart();
  void RunReplyOperation(int operation) override;
  // Whether the search still waits for this join request's reply.
  bool WaitsForJoin(const WebJoinRequest& request) const;

  // Slides in again from where it is, at the starting speed.
  void SlideIn();
  void SlideOut();
  // min(1.1 scaleUI, 1): the mode buttons' vertical spacing factor.
  double ModeButtonScale() const;
  bool sliding_in() const { return animatingPanelSlideIn == 1; }

 private:
  static constexpr int kStartGameTimer = 0;
  static constexpr int kPollTimer = 1;
  static constexpr int kGameStartWaitTimer = 2;
  void MakeModeButtons(bool fade_in_later);
  void EndWebSearch();
  void QueuePoll();
  void LeaveSearchRoom(int room_id);
  bool start_handled_ = false;
  Handle<WebModePlayer> last_revealed_;
  Handle<WebJoinRequest> join_request_;
};

}  // namespace zel
