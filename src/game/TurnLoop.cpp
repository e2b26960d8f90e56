// The turn loop of Game_Controller: who is on turn, and what every seat action does.
#include <cmath>

#include "core/ProgressBounds.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Constants.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/Action_Notification.h"
#include "game/ConsonantsKeyboard.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/Player_Network.h"
#include "game/SentencePanel.h"
#include "game/Start_Button.h"
#include "game/Tickets_Panel.h"
#include "game/Timer.h"
#include "game/VowelsKeyboard.h"
#include "game/Wheel.h"

namespace zel {

namespace {

// A piece that is no object, or whose value is missing or not a number, counts as 0. Fractions are
// cut off: 250.9 gives 250.
long long PieceValue(const Record& piece) {
  if (piece.is_object() && piece.contains("value") && piece["value"].is_number())
    return static_cast<long long>(piece["value"].get<double>());
  return 0;
}

// Anything but a string gives an empty letter.
std::string Letter(const Record& r) {
  return r.is_string() ? r.get<std::string>() : "";
}

// Old keyboards are destroyed at once, not slid out, so two of a kind never take input together.
template <class T>
void Replace(Scene& scene, double x, double y) {
  for (T* k : scene.All<T>()) k->Destroy();
  scene.CreateAt<T>(x, y);
}

}  // namespace

void Game_Controller::StartNextTurn() {
  // This also stops a turn that was scheduled before the game finished.
  if (players.empty() || game_finished) return;
  // every seat steps back; the next one (past the last comes the first) takes the turn
  for (const auto& h : players) {
    if (Player* p = h.get()) {
      p->isYourTurn = 0;
      p->ZoomOut();
    }
  }
  // With three seats, turn 2 is followed by 0; a lone player gets the turn again.
  turn = turn + 1 >= static_cast<int>(players.size()) ? 0 : turn + 1;
  Player* seat = SeatOnTurn();
  if (!seat) return;
  seat->isYourTurn = 1;
  seat->boughtVowel = 0;
  seat->spinnedWheel = 0;
  seat->ZoomIn();
  // a fresh turn: no landed piece, the seat's colour on the panel, spin and buy flags
  wheel_prize = nullptr;
  consonant_due_ = false;
  solving_ = false;
  if (Action_Background* panel = actionBackground.get()) panel->ShowSeatStrip();
  show_spin_button = 1;
  // Set from the money at the start of the turn; ConsonantPicked can switch it on later when
  // winnings reach the price.
  active_buy_vowel_button = seat->currentMoney < vowel_price ? 0 : 1;
  // the seat's own turn start (a bot resets its steps)
  seat->BeginTurn();
  // the controls for this kind of seat and mode
  const GameMode mode = DetectGameMode(globals());
  // Here isBot also covers the other devices' players online, so the human timer, buttons and hint
  // stay away for them too.
  if (seat->isBot == 1) {
    for (Timer* t : scene().All<Timer>()) t->SlideOut();
    seat->ArmStep();
    if (Hint_Button* hint = scene().First<Hint_Button>()) hint->Hide();
  } else if (mode == GameMode::SinglePlayer) {
    for (Hint_Button* hint : scene().All<Hint_Button>()) hint->Hide();
    scene().CreateAt<Hint_Button>(hint_button_x, hint_button_y);
    OpenHumanButtons();
  } else if (mode == GameMode::HotSeat) {
    const View& v = scene().view();
    // Neither buttons nor timer are made here in hot seat: the hand-over screen creates both when
    // it leaves.
    scene().CreateAt<Start_Button>(v.w / 2, v.h - 222);
  } else {
    const View& v = scene().view();
    scene().CreateAt<Timer>(v.w - 70, v.h - kActionPanelHeight - 50);
    OpenHumanButtons();
  }
  // the last turn's notifications fade
  if (Action_Notification* n = actionNotification.get()) n->Reset();
}

void Game_Controller::ScheduleNextTurn() {
  // The delay leaves time to read a bot's last notification, since the next turn's start resets
  // it.
  SetTimer(kNextTurnTimer, SecondsToFrames(kNextTurnDelay));
}

void Game_Controller::OnTimer(int n) {
  if (n == kNextTurnTimer)
    StartNextTurn();
  else if (n == kLosePanelTimer)
    ShowLosePanel();
}

void Game_Controller::OpenHumanButtons() {
  if (Action_Background* panel = actionBackground.get())
    create_player_buttons(*panel, active_buy_vowel_button, show_spin_button);
}

// For a human the next seat is on turn by the time this returns, so money and board must be
// settled before the call. A bot is stopped first, so it takes no further step during the pause.
void Game_Controller::EndTurn(Player& seat) {
  if (seat.isBot == 1) {
    seat.StopTurn();
    ScheduleNextTurn();
  } else {
    StartNextTurn();
  }
}

// Works on the state and action_result of the seat on turn, so both must be set before the call.
// Bots get notifications where humans get keyboards, the wheel and buttons.
void Game_Controller::ProcessSeatAction() {
  Player* seat = SeatOnTurn();
  if (!seat) return;
  const bool automatic = seat->isBot == 1;
  auto show = [&] {
    if (Action_Notification* n = actionNotification.get()) n->ShowSeatAction(*seat);
  };
  switch (seat->state) {
    case SeatActionState::ReplayStarted:
    case SeatActionState::TurnStarted:
      if (automatic) show();
      break;
    case SeatActionState::BuyVowelRequested:
      if (!automatic) Replace<VowelsKeyboard>(scene(), vowelKeyboardPosX, vowelKeyboardPosY);
      break;
    case SeatActionState::VowelPicked:
      VowelPicked(*seat);
      break;
    case SeatActionState::SolveRequested:
      // A bot's step carries its decision; a human's request opens the solving keyboard.
      solving_ =
          !automatic || (seat->action_result.is_number() && seat->action_result.get<double>() == 1);
      // A human's request just starts the bar growing; the solving keyboard comes from that
      // growth, which the turn timer can still call off.
      if (!automatic)
        if (Action_Background* panel = actionBackground.get()) panel->ExpandForSolving();
      break;
    case SeatActionState::SolutionSubmitted:
      SolutionSubmitted(*seat);
      break;
    case SeatActionState::WheelStopped:
      WheelStopped(*seat);
      break;
    case SeatActionState::ConsonantPicked:
      ConsonantPicked(*seat);
      break;
    case SeatActionState::TurnPassed:
      // Shown before the turn ends, so the notice stays up through the bot's pause.
      if (automatic) show();
      EndTurn(*seat);
      break;
    case SeatActionState::SpinRequested:
      if (!automatic) {
        if (Wheel* w = wheel.get()) {
          w->SetActive(true);
          w->ShowForSpin();
        }
      }
      break;
    case SeatActionState::VowelsKeyboardClosed:
    case SeatActionState::SolvingKeyboardClosed:
    case SeatActionState::LetterReportClosed:
      // The three closings share the way back to the action buttons, but only the solving
      // keyboard's ends the solving state.
      if (seat->state == SeatActionState::SolvingKeyboardClosed) solving_ = false;
      if (!automatic) {
        if (Action_Background* panel = actionBackground.get()) panel->Collapse();
        OpenHumanButtons();
      }
      break;
    default:
      break;  // Stopped and anything unknown do nothing
  }
}

void Game_Controller::VowelPicked(Player& seat) {
  // Switched off whether or not the vowel is found. In multiplayer boughtVowel then keeps it off
  // for the rest of the turn; in single player a good consonant can bring it back.
  active_buy_vowel_button = 0;
  seat.boughtVowel = 1;
  SentencePanel* board = senetencePanel.get();
  if (board) {
    // The letter must be set before uncovering, and the count of uncovered letters is read only
    // afterwards.
    board->letterToUncover = Letter(seat.action_result);
    board->UncoverLetter();
  }
  if (seat.isBot == 1)
    if (Action_Notification* n = actionNotification.get()) n->ShowSeatAction(seat);
  // A vowel is only offered with enough money, so there is no floor here.
  seat.currentMoney -= vowel_price;
  // The price is paid for a miss as well as a hit.
  seat.RefreshMoney();
  // A human's miss ends later, when the letter report reports it.
  if (board && board->numberOfUncoveredLetters == 0 && seat.isBot == 1) EndTurn(seat);
  CheckSentenceSolved();
}

void Game_Controller::SolutionSubmitted(Player& seat) {
  solving_ = false;
  if (Action_Background* panel = actionBackground.get()) panel->Collapse();
  if (seat.isBot == 1)
    if (Action_Notification* n = actionNotification.get()) n->ShowSeatAction(seat);
  // A missing result, or one that is not the number 1, counts as wrong.
  const bool right = seat.action_result.is_number() && seat.action_result.get<double>() == 1;
  if (right) {
    // A right solution does not pass the turn; the check for a solved sentence takes over.
    CheckSentenceSolved();
    return;
  }
  // The typed letters go before the next seat takes the turn, or it would find them in the cells.
  if (SentencePanel* board = senetencePanel.get()) board->ClearSolvingAttempt();
  EndTurn(seat);
}

void Game_Controller::WheelStopped(Player& seat) {
  seat.spinnedWheel = 1;
  // One spin a turn in multiplayer; in single player the spin button stays.
  if (IsMultiplayer(globals())) show_spin_button = 0;
  // Kept for ConsonantPicked, which pays by this piece, and cleared when the next turn starts.
  wheel_prize = seat.action_result;
  if (seat.isBot == 1)
    if (Action_Notification* n = actionNotification.get()) n->ShowSeatAction(seat);
  const CashType type = CashTypeOf(wheel_prize);
  const long long value = PieceValue(wheel_prize);
  switch (type) {
    case CashType::Wheel_Bankrupt:
      seat.currentMoney = 0;
      break;
    case CashType::Wheel_Minus_Percent:
      // Rounded down to whole money: 1001 at a value of 50 gives 500.
      seat.currentMoney =
          static_cast<long long>(std::floor(static_cast<double>(seat.currentMoney) * value / 100));
      break;
    case CashType::Wheel_Minus_Cash:
      seat.currentMoney -= value;
      // Money never ends below 0 here: 300 less 500 leaves 0.
      if (seat.currentMoney <= 0) seat.currentMoney = 0;
      break;
    default:
      break;
  }
  // The new sum is shown before the second switch, which may hand the turn to another seat. Losing
  // a turn costs no money, so that type appears only there.
  seat.RefreshMoney();
  switch (type) {
    case CashType::Wheel_Bankrupt:
    case CashType::Wheel_Minus_Percent:
    case CashType::Wheel_Minus_Cash:
    case CashType::Wheel_LoseTurn:
      EndTurn(seat);
      break;
    default:
      // The other pieces keep the turn and wait for a consonant; money or hints are paid when it
      // is found.
      consonant_due_ = true;
      // A bot names its consonant as its next step.
      if (seat.isBot != 1)
        Replace<ConsonantsKeyboard>(scene(), consonantKeyboardPosX, consonantKeyboardPosY);
      break;
  }
}

void Game_Controller::ConsonantPicked(Player& seat) {
  consonant_due_ = false;
  SentencePanel* board = senetencePanel.get();
  if (board) {
    board->letterToUncover = Letter(seat.action_result);
    board->UncoverLetter();
  }
  if (seat.isBot == 1)
    if (Action_Notification* n = actionNotification.get()) n->ShowSeatAction(seat);
  // Without a board nothing counts as found, so the turn ends as it does for a miss.
  const int found = board ? board->numberOfUncoveredLetters : 0;
  if (found == 0) {
    EndTurn(seat);
    return;
  }
  // With no landed piece the letters are still uncovered but earn nothing.
  if (!wheel_prize.is_null()) {
    switch (CashTypeOf(wheel_prize)) {
      case CashType::Wheel_Cash:
        // Paid for each uncovered letter: two letters on a piece worth 300 add 600.
        seat.currentMoney += found * PieceValue(wheel_prize);
        break;
      case CashType::Wheel_Hint:
        // Hint tickets belong to this device: another device's player earns none here.
        if (IsOnline(globals()) && seat.isBot == 1) break;
        // One ticket for each uncovered letter, with 0 and kMaxCount as bounds. The stored count
        // changes first, because the panel compares it with its own older number to choose the
        // bump's direction.
        game().userPreferences().gameStartCounter =
            AddWithin(game().userPreferences().gameStartCounter, found, 0, kMaxCount);
        if (Tickets_Panel* t = ticketsPanel.get()) t->AnimateCountChange();
        SaveUserPreferences(game());
        break;
      default:
        break;
    }
  }
  seat.RefreshMoney();
  CheckSentenceSolved();
  // In multiplayer a seat that has bought a vowel this turn gets no second offer, however much it
  // wins; in single player money alone decides.
  if (seat.currentMoney >= vowel_price && (!IsMultiplayer(globals()) || seat.boughtVowel == 0))
    active_buy_vowel_button = 1;
}

}  // namespace zel
