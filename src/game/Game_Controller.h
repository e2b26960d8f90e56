#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Record.h"
#include "game/GameMode.h"
#include "game/MoveRecord.h"
#include "game/Player.h"
#include "game/SeatAction.h"

namespace zel {

class Action_Background;
class Action_Notification;
class LevelBackButton;
class SentencePanel;
class Tickets_Panel;
class Wheel;

// A listener told when the sentence is solved: the object, and the one operation of its
// own to run then. One that has gone away by then is skipped.
struct EventReceiver {
  Handle<Object> listener;
  std::function<void()> receiveEvent;
};

// The controller of one game in the Level scene: it tells the mode from the mode globals,
// loads the wheel, creates the room's widgets, seats the players, runs the turns over the
// seat interface, applies every seat action and ends the game.
class Game_Controller : public GameObject {
 public:
  static constexpr const char* kBackgroundSprite = "spr_gameroom_background";
  static constexpr double kNextTurnDelay = 1;
  static constexpr double kLosePanelDelay = 1;
  static constexpr double kBackgroundLeaveMillis = 3000;

  std::vector<Handle<Player>> players;
  int turn = -1;
  int vowel_price = 0;
  std::vector<Record> wheel_values;
  Handle<Wheel> wheel;
  Record wheel_prize;  // null: none this turn
  int active_buy_vowel_button = 1;
  int show_spin_button = 1;
  Handle<SentencePanel> senetencePanel;
  Handle<Action_Background> actionBackground;
  Handle<Action_Notification> actionNotification;
  Handle<LevelBackButton> backButton;
  Handle<Tickets_Panel> ticketsPanel;
  int game_finished = 0;
  int repeat_level = 0;
  std::vector<EventReceiver> eventsReceivers;
  double hint_button_x = 250, hint_button_y = 0;
  double solveKeyboardPosX = 0, solveKeyboardPosY = 0;
  double vowelKeyboardPosX = 0, vowelKeyboardPosY = 0;
  double consonantKeyboardPosX = 0, consonantKeyboardPosY = 0;
  long long time = 0;

  ~Game_Controller() override;
  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnBackUp() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;

  void SetUpSeats();
  void StartNextTurn();
  // The one way a seat's action reaches the game, whoever made it (a widget, a bot, the
  // turn timer, a network seat's replay). The action is first checked against the turn and
  // the rules; a refused one is logged in one line and changes nothing. An accepted one is
  // written into the seat's `state` and `action_result`, and the seat's ReportAction hands
  // it on: a seat kind that must see a finished move first (the local online seat posts it)
  // overrides ReportAction and calls the base when done. True when accepted.
  bool TakeSeatAction(Player& seat, const SeatAction& action);
  // A report made some time after its widget opened (the wheel after its slide-out, the
  // letter report, a keyboard after Cancel): it goes only to the seat that was on turn when
  // the widget opened, and only while that seat keeps the turn. A turn that passed in
  // between, or a solved sentence, drops it without a word.
  bool TakeDeferredSeatAction(const Handle<Player>& seat, const SeatAction& action);
  // Why the seat may not take the action now; "" when it may.
  std::string WhyRefused(const Player& seat, const SeatAction& action) const;
  // Applies the action of the seat on turn, as its `state` and `action_result` say.
  void ProcessSeatAction();
  void ScheduleNextTurn();
  void CheckSentenceSolved();
  void ShowWinPanel();
  void ShowLosePanel();

  Player* Seat(int i) const;
  // players[turn], or nullptr before the first turn.
  Player* SeatOnTurn() const;
  // --- rebuilding a Facebook game from the record in reconectData ---
  void synchronize_game_with_server();
  // The position of this phone's seat (the record's "user_turn"); -1 when there is none.
  int get_id_player_on_phone() const;
  // Whose the trailing run of moves is (1 this phone's seat, 0 the others') and the index
  // of its first move (-1 without moves).
  std::pair<int, int> get_last_move_player(int phone_seat, const std::vector<MoveRecord>& moves);
  void sync_moves(int phone_seat, int whose, int first, const std::vector<MoveRecord>& moves);
  void sync_cash_and_letters(int phone_seat, int whose, int first,
                             const std::vector<MoveRecord>& moves);

  // The listener protocol: `receiveEvent` runs when the sentence is solved.
  void RegisterEventReceiver(Object& listener, std::function<void()> receiveEvent);

 private:
  static constexpr int kNextTurnTimer = 0;
  static constexpr int kLosePanelTimer = 1;

  // Where the turn stands, for the checks: a landed piece waits for its consonant, and a
  // seat is solving (its solving keyboard is open, or a bot decided to solve).
  bool consonant_due_ = false;
  bool solving_ = false;

  void LoadWheel();
  void CreateWidgets();
  void AddSeat(Player* seat);
  void PlaceSeats();
  // "The turn ends": an automatic seat stops and the next turn comes a second later so
  // its last notification stays readable; a human seat's turn passes at once.
  void EndTurn(Player& seat);
  void VowelPicked(Player& seat);
  void SolutionSubmitted(Player& seat);
  void WheelStopped(Player& seat);
  void ConsonantPicked(Player& seat);
  void OpenHumanButtons();
  int TurnBefore(int seat_number) const;
  void ShowGameSolvedHere(const std::vector<MoveRecord>& moves);
  void CloseKeyboards();
  void FreeWheel();
};

}  // namespace zel
