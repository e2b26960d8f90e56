/*
 * Takes the player out of the room or starts the scene again, in both cases behind a
 * LeaveRoomAnimation. LeaveGame and RestartGame create that cover and set a timer to its length,
 * and OnTimer then changes the scene. An existing cover turns further requests away, and an open
 * rate-app panel holds the change back.
 */
#include "game/LevelBackButton.h"

#include "core/Globals.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/WorldHelpers.h"
#include "core/services/MenuPanels.h"
#include "core/services/OnlineClient.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Wheel.h"

namespace zel {

void LevelBackButton::OnCreate() {
  depth = GameRoomDepth::Buttons;
  SetHitBox(0, 0, 160, 160);
}

bool LevelBackButton::InputAllowed() {
  return !scene().Exists<Wheel>() && !game().online().NetworkPopupOpen(game());
}

bool LevelBackButton::RateAppPanelOpen() {
  return game().menus().RateAppPanelOpen(game());
}

void LevelBackButton::LeaveGame() {
  if (scene().Exists<LeaveRoomAnimation>()) return;
  const Globals& g = globals();
  // The online room is given up only with a room id set and outside the reconnect mode.
  if (g.roomIdInternet != -1 && g.reconectInternetMode == 0) {
    game().log.Info("leaving the web-mode room " + std::to_string(g.roomIdInternet));
    game().online().LeaveOnlineGame(game(), g.roomIdInternet);
  }
  scene().Create<LeaveRoomAnimation>();
  SetTimer(kLeaveTimer, LeaveRoomAnimation::LeaveFrames());
  PlaySound(game(), "ClickSound", 0);
}

void LevelBackButton::RestartGame() {
  // The same guard as leaving: a second cover would race two scene changes.
  if (scene().Exists<LeaveRoomAnimation>()) return;
  if (RateAppPanelOpen()) {
    // Looks again a frame later. No cover exists during this wait, so LeaveGame can still run;
    // RestartGame then finds its cover and gives up.
    SetTimer(kRestartWaitTimer, 1);
    return;
  }
  scene().Create<LeaveRoomAnimation>();
  SetTimer(kRestartTimer, LeaveRoomAnimation::LeaveFrames());
}

void LevelBackButton::OnTimer(int n) {
  // Handled before the panel check below, because RestartGame makes that check itself.
  if (n == kRestartWaitTimer) {
    RestartGame();
    return;
  }
  if (RateAppPanelOpen()) {
    // Re-arming the same n keeps the pending choice, leave or restart, until the panel has closed.
    SetTimer(n, 1);  // the panel must be closed before the scene goes
    return;
  }
  if (n == kRestartTimer) {
    engine().RestartScene();
    return;
  }
  if (n != kLeaveTimer) return;
  // These globals tell the next room what to open. A restart has returned above, so it keeps its
  // mode.
  Globals& g = globals();
  if (g.IsMultiplayerGameMode) {
    g.OpenRoomWithMultiplayerMenu = 1;
    g.IsMultiplayerGameMode = 0;
  } else if (g.reconectInternetMode == 1) {
    g.OpenRoomWithFbGames = 1;
  } else {
    g.OpenRoomWithMultiplayerMenu = 0;
  }
  engine().GotoScene(GetRoomForCurrentWorld(game().userPreferences().currentWorld));
}

void LevelBackButton::OnDraw(Canvas& canvas) {
  const double a = isPressed ? 0.45 : 1;
  if (game().assets.HasSprite(kSprite)) {
    canvas.DrawSprite(kSprite, 0, x, y, 1, 1, 0, Color::White(), a);
    return;
  }
  canvas.FillCircle(x + 40, y + 40, 40, Color::Rgb(255, 196, 40), a);
  canvas.FillCircle(x + 40, y + 40, 33, Color::Rgb(250, 140, 20), a);
  canvas.DrawLine(x + 26, y + 40, x + 52, y + 24, 8, Color::White(), a);
  canvas.DrawLine(x + 26, y + 40, x + 52, y + 56, 8, Color::White(), a);
}

}  // namespace zel
