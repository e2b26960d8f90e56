// The end of a game in Game_Controller: the solve, the booking by mode, the end panels.
#include "core/Analytics.h"
#include "core/ProgressBounds.h"
#include "core/UserPreferences.h"
#include "core/services/MenuPanels.h"
#include "core/services/OnlineClient.h"
#include "engine/Constants.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification.h"
#include "game/ConsonantsKeyboard.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/Lose_Panel.h"
#include "game/SentencePanel.h"
#include "game/SolvingKeyboard.h"
#include "game/Timer.h"
#include "game/VowelsKeyboard.h"
#include "game/Win_Panel.h"

namespace zel {

// Lets the board judge the attempt and, if it is solved, books the result by mode and then tells
// the listeners. Without a board, or with the sentence unsolved, nothing is booked.
void Game_Controller::CheckSentenceSolved() {
  SentencePanel* board = senetencePanel.get();
  // A game is booked once: a second check after the solve must not pay again.
  if (!board || game_finished) return;
  // 1.
  board->CheckSolvingAttempt();
  if (board->sentenceSolved != 1) return;
  // 2.
  Globals& g = globals();
  g.SaveUserProgress = 1;
  // Set ahead of the booking, the panels and the listeners, so a call back into this method from
  // any of them returns at the first check.
  game_finished = 1;
  board->RevealSentence();
  // 3.
  Player* solver = SeatOnTurn();
  if (solver && solver->isBot == 1) solver->StopTurn();
  // The solver is already held above, so clearing the turn flags does not lose who is to be paid.
  for (const auto& h : players)
    if (Player* p = h.get()) p->isYourTurn = 0;
  // 4.
  UserPreferences& prefs = game().userPreferences();
  const std::string world = "Swiat_" + std::to_string(prefs.currentWorld);
  // The order of the cases matters: an online game ends here even when a bot solved it, and a
  // bot's solve elsewhere is caught before the single player case, so it never advances the level.
  if (IsMultiplayer(g) && IsOnline(g)) {
    for (Timer* t : scene().All<Timer>()) t->SlideOut();
    // With a bot or no seat on turn no money is booked, yet the win panel still comes.
    if (solver && solver->isBot == 0) {
      prefs.playerMoney = AddWithin(prefs.playerMoney, solver->currentMoney + g.BonusCashOnWin,
                                    -kMaxMoney, kMaxMoney);
      SaveUserPreferences(game());
    }
    ShowWinPanel();
    if (g.reconectInternetMode == 1) {
      game().log.Info("the solved Facebook game " + std::to_string(g.roomIdInternet) +
                      " is to be closed on the server");
      game().online().CloseSolvedOnlineGame(game(), g.roomIdInternet);
    }
    game().menus().RequestShowRateAppPanel(game());
  } else if (solver && solver->isBot == 1) {
    Analytics_SendEvent(game(), "Wygrana bota", world,
                        "Poziom_" + std::to_string(prefs.currentLevelId), 1);
    // No panel is made here; the timer counts frames, hence the conversion from seconds. The
    // listeners below still run in this same call.
    SetTimer(kLosePanelTimer, SecondsToFrames(kLosePanelDelay));
  } else if (DetectGameMode(g) == GameMode::SinglePlayer) {
    // Each addition stops at its field's bound, so what is saved loads again as it is.
    prefs.currentLevelTransitions = AddWithin(prefs.currentLevelTransitions, 1, 0, kMaxTransitions);
    // Without a solver the bonus alone is added.
    prefs.playerMoney =
        AddWithin(prefs.playerMoney, (solver ? solver->currentMoney : 0) + g.BonusCashOnWin,
                  -kMaxMoney, kMaxMoney);
    repeat_level = 1;
    // If three sentences are needed, the third solve raises the count from 2 to 3, so the level
    // goes up by one and the count returns to 0. After the second solve repeat_level stays 1.
    if (prefs.currentLevelTransitions >= SentencesToWinLevel(g, g.currentBotType)) {
      repeat_level = 0;
      // Sent before currentLevelId goes up, so the event names the level just completed.
      Analytics_SendEvent(game(), "Ukonczenie poziomu", world,
                          "Poziom_" + std::to_string(prefs.currentLevelId), 1);
      prefs.currentLevelId = AddWithin(prefs.currentLevelId, 1, 0, kMaxLevelId);
      prefs.currentLevelTransitions = 0;
    }
    // Saved once, after money, count and level have all settled.
    SaveUserPreferences(game());
    ShowWinPanel();
    game().menus().RequestShowRateAppPanel(game());
  } else {
    for (Timer* t : scene().All<Timer>()) t->SlideOut();
    ShowWinPanel();
    game().menus().RequestShowRateAppPanel(game());
  }
  // 5. Listeners in the order they registered; one that has gone is skipped.
  const std::vector<EventReceiver> receivers = eventsReceivers;
  // The loop walks a copy, so a listener may change eventsReceivers while it is being called.
  for (const EventReceiver& r : receivers)
    if (r.listener.get() && r.receiveEvent) r.receiveEvent();
}

namespace {
template <class T>
void SlideOutAll(Scene& scene) {
  // SlideOut only locks the keyboard and starts its slide; the keyboard removes itself in a later
  // step.
  for (T* k : scene.All<T>()) k->SlideOut();
}
}  // namespace

void Game_Controller::ShowWinPanel() {
  scene().Create<Win_Panel>();
  if (Hint_Button* h = scene().First<Hint_Button>()) h->Hide();
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  SlideOutAll<ConsonantsKeyboard>(scene());
  SlideOutAll<VowelsKeyboard>(scene());
  SlideOutAll<SolvingKeyboard>(scene());
}

void Game_Controller::ShowLosePanel() {
  scene().Create<Lose_Panel>();
  if (Hint_Button* h = scene().First<Hint_Button>()) h->Hide();
  // ShowWinPanel has no such step: notifications are cleared only on this path.
  for (Action_Notification* n : scene().All<Action_Notification>()) n->RemoveAll();
  SlideOutAll<ConsonantsKeyboard>(scene());
  SlideOutAll<VowelsKeyboard>(scene());
  SlideOutAll<SolvingKeyboard>(scene());
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
}

}  // namespace zel
