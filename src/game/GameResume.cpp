// Rebuilding a Facebook game in Game_Controller from the server's record of it: whose turn
// it is, from which move the seats go on, the money and the letters of the moves played,
// and what this phone's player already did in a turn left open.
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Wheels.h"
#include "game/ActionButtons.h"
#include "game/Game_Controller.h"
#include "game/MoveRecord.h"
#include "game/SentencePanel.h"
#include "game/Timer.h"
#include "game/Win_Panel.h"

namespace zel {

namespace {

bool Holds(const std::vector<std::string>& letters, const std::string& letter) {
  return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// A value that is not text becomes an empty string, which sync_cash_and_letters treats as no
// letter to uncover.
std::string TextOf(const Record& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

// A solution the server stored as solved ("1" or 1).
bool SolvedSolution(const MoveRecord& m) {
  if (m.state != SeatActionState::SolutionSubmitted) return false;
  const std::optional<long long> v = WholeValue(m.action_result);
  return v && *v == 1;
}

// The record of the game being reopened; an empty object when there is none.
const Record& ResumeRecord(const Globals& g) {
  // The function returns a reference, so the empty object is static and outlives the call.
  static const Record kNone = Record::object();
  return g.reconectData ? *g.reconectData : kNone;
}

}  // namespace

// Finds the seat whose `id_player` equals the record's "user_turn" and returns its index in
// `players`, not the id. With ids 2, 0, 1 and user_turn 0 the answer is 1. A missing record or an
// unmatched id gives -1, for which Seat returns null.
int Game_Controller::get_id_player_on_phone() const {
  const Record& record = ResumeRecord(globals());
  const int user_turn =
      static_cast<int>(WholeValue(record.value("user_turn", Record(-1))).value_or(-1));
  for (std::size_t i = 0; i < players.size(); ++i)
    if (Player* p = players[i].get(); p && p->id_player == user_turn) return static_cast<int>(i);
  return -1;
}

// Returns whether the last move was this phone's (1 or 0) and the index where the closing run of
// moves by that side begins. For phone seat 0, turns 1, 0, 0 give {1, 1}. Turns 0, 1, 2 give {0,
// 1}, since all the other seats count as one side. With no moves the index is -1.
std::pair<int, int> Game_Controller::get_last_move_player(int phone_seat,
                                                          const std::vector<MoveRecord>& moves) {
  const Record& record = ResumeRecord(globals());
  if (moves.empty()) {
    // The two fallbacks differ on purpose: a record lacking both fields must not look like this
    // phone's turn.
    const auto turn = WholeValue(record.value("turn", Record(-1)));
    const auto user_turn = WholeValue(record.value("user_turn", Record(-2)));
    return {turn && user_turn && *turn == *user_turn ? 1 : 0, -1};
  }
  const int whose = moves.back().turn == phone_seat ? 1 : 0;
  int first = static_cast<int>(moves.size()) - 1;
  while (first > 0 && (moves[static_cast<std::size_t>(first - 1)].turn == phone_seat) == whose)
    --first;
  return {whose, first};
}

// The seat before `seat_number` in turn order, so that StartNextTurn gives `seat_number`
// the turn.
int Game_Controller::TurnBefore(int seat_number) const {
  const int n = static_cast<int>(players.size());
  // With four seats, seat 2 gives 1 and seat 0 wraps round to 3.
  return seat_number - 1 < 0 ? n - 1 : seat_number - 1;
}

// Sets the next move id and opens the right turn, for three cases: no moves yet, the last move
// made on this phone, or the last move made by another seat. It must run before
// sync_cash_and_letters, because the tests below look for played letters in the board's still
// hidden ones.
void Game_Controller::sync_moves(int phone_seat, int whose, int first,
                                 const std::vector<MoveRecord>& moves) {
  Globals& g = globals();
  if (moves.empty()) {
    g.InternetMoveId = 1;
    turn = TurnBefore(
        static_cast<int>(WholeValue(ResumeRecord(g).value("turn", Record(0))).value_or(0)));
    StartNextTurn();
    return;
  }
  const MoveRecord& last = moves.back();
  if (whose == 1) {
    // This phone's own moves are all in the record, so it goes on with the next id: after move 7
    // comes 8.
    g.InternetMoveId = static_cast<int>(last.move_id + 1);
    SentencePanel* board = senetencePanel.get();
    // Nothing is uncovered yet: a letter counts as hidden whenever the sentence holds it.
    const std::vector<std::string> vowels =
        board ? board->notGuessedVowels : std::vector<std::string>{};
    const std::vector<std::string> consonants =
        board ? board->notGuessedConsonants : std::vector<std::string>{};
    // Decides whether the last move ended the turn. A pass or a solution does; a solved one never
    // gets here, as synchronize_game_with_server handles it first. A vowel or a consonant ends the
    // turn when the sentence does not hold it.
    bool over = last.state == SeatActionState::TurnPassed ||
                last.state == SeatActionState::SolutionSubmitted;
    if (last.state == SeatActionState::VowelPicked)
      over = !Holds(vowels, TextOf(last.action_result));
    if (last.state == SeatActionState::WheelStopped) over = !Holds(consonants, last.letter);
    if (over) {
      // StartNextTurn moves on from `turn`, so naming the last mover hands the turn to the seat
      // after it.
      turn = last.turn;
      StartNextTurn();
      return;
    }
    // The turn is still open, so it is started again for the same seat, and the loop below then
    // marks what was already used in it.
    turn = TurnBefore(last.turn);
    StartNextTurn();
    Player* seat = Seat(phone_seat);
    // Only the closing run is looked at, so a vowel bought or a wheel spun in an earlier turn does
    // not block the buttons now.
    for (std::size_t i = static_cast<std::size_t>(first); i < moves.size(); ++i) {
      if (moves[i].state == SeatActionState::VowelPicked) {
        active_buy_vowel_button = 0;
        if (seat) seat->boughtVowel = 1;
        for (Buy_Vowel_Button* b : scene().All<Buy_Vowel_Button>()) b->enabled = 0;
      } else if (moves[i].state == SeatActionState::WheelStopped) {
        show_spin_button = 0;
        if (seat) seat->spinnedWheel = 1;
        for (Spin_Button* b : scene().All<Spin_Button>()) b->enabled = 0;
      }
    }
    return;
  }
  const MoveRecord& run_start = moves[static_cast<std::size_t>(first)];
  // Goes back to the first move of the others' run, not past the last one. If that run is moves 6
  // and 7, the id becomes 6 and the turn goes to the seat that made move 6. sync_cash_and_letters
  // stops just before the same move, so the run is not counted there.
  g.InternetMoveId = static_cast<int>(run_start.move_id);
  turn = TurnBefore(run_start.turn);
  StartNextTurn();
}

// Replays the recorded moves in order on the seats' money and on the board, without animation.
// Order matters, because a bankrupt piece wipes what was earned before it but not what comes
// after.
void Game_Controller::sync_cash_and_letters(int phone_seat, int whose, int first,
                                            const std::vector<MoveRecord>& moves) {
  SentencePanel* board = senetencePanel.get();
  // After a move of this phone every move counts; otherwise only those before the others' closing
  // run. `first` is -1 when there are no moves, so it is raised to 0 before the unsigned
  // conversion.
  const std::size_t end = whose == 1 ? moves.size() : static_cast<std::size_t>(std::max(first, 0));
  for (std::size_t i = 0; i < end && i < moves.size(); ++i) {
    const MoveRecord& m = moves[i];
    Player* mover = nullptr;
    for (const auto& h : players)
      if (Player* p = h.get(); p && p->id_player == m.turn) mover = p;
    // A move whose turn matches no seat is skipped whole: neither money nor letters change.
    if (!mover) continue;
    long long value = 0;
    std::string letter;
    if (m.state == SeatActionState::WheelStopped) {
      const std::optional<long long> id = WholeValue(m.action_result);
      const Record piece = get_piece_type_from_id(game(), Record(id.value_or(-1)));
      const long long piece_value = piece.value("value", Record(0)).is_number()
                                        ? piece.value("value", Record(0)).get<long long>()
                                        : 0;
      switch (CashTypeOf(piece)) {
        case CashType::Wheel_Minus_Cash:
          // Money stops at zero: 100 less a piece of 300 leaves 0.
          mover->currentMoney = std::max(0LL, mover->currentMoney - piece_value);
          break;
        case CashType::Wheel_Bankrupt:
          mover->currentMoney = 0;
          break;
        case CashType::Wheel_Minus_Percent:
          mover->currentMoney = static_cast<long long>(
              std::floor(static_cast<double>(mover->currentMoney) * piece_value / 100.0));
          break;
        case CashType::Wheel_Cash:
          // The sum cannot be booked yet, as it is paid per uncovered letter; it waits in `value`
          // until the board has been updated.
          value = piece_value;
          break;
        default:
          break;
      }
      letter = m.letter;
    } else if (m.state == SeatActionState::VowelPicked) {
      // The price is due whether or not the sentence holds the vowel. `value` stays 0, so the
      // letters it uncovers earn nothing.
      mover->currentMoney -= vowel_price;
      letter = TextOf(m.action_result);
    }
    if (!letter.empty() && letter != "-1" && board) {
      board->letterToUncover = letter;
      board->UncoverLetterAtOnce();
      // A piece of 300 whose consonant uncovers two letters adds 600.
      if (board->numberOfUncoveredLetters > 0 && value > 0)
        mover->currentMoney += value * board->numberOfUncoveredLetters;
    }
  }
  for (const auto& h : players)
    if (Player* p = h.get()) p->RefreshMoney();
  if (whose != 1) return;
  Player* seat = Seat(phone_seat);
  if (!seat) return;
  // sync_moves opened the turn before the money was replayed, so only now can the vowel price be
  // compared with what the seat really has.
  if (seat->boughtVowel == 0 && seat->currentMoney >= vowel_price) {
    active_buy_vowel_button = 1;
    for (Buy_Vowel_Button* b : scene().All<Buy_Vowel_Button>()) b->enabled = 1;
  }
  if (seat->spinnedWheel == 0) {
    show_spin_button = 1;
    for (Spin_Button* b : scene().All<Spin_Button>()) b->enabled = 1;
  }
}

// A game this phone won by solving reopens as it ended: every move's money and letters,
// the whole sentence, the win panel, and no turn. The prize was booked when it was solved,
// so nothing is paid again.
void Game_Controller::ShowGameSolvedHere(const std::vector<MoveRecord>& moves) {
  // Passing 1 for `whose` replays all the moves, and seat -1 matches no seat, so no action button
  // is switched on.
  sync_cash_and_letters(-1, 1, 0, moves);
  game_finished = 1;
  for (const auto& h : players)
    if (Player* p = h.get()) p->isYourTurn = 0;
  if (SentencePanel* board = senetencePanel.get()) board->RevealSentence();
  ShowWinPanel();
}

// Entry point, called by SetUpSeats once the seats are placed and initialised. It reads the moves,
// finds whose they were, then either shows the finished game or restores turn, money and letters,
// in that order. An unreadable move list is treated as an empty one.
void Game_Controller::synchronize_game_with_server() {
  Globals& g = globals();
  const std::vector<MoveRecord> moves =
      ReadMoves(ResumeRecord(g)).value_or(std::vector<MoveRecord>{});
  const int phone_seat = get_id_player_on_phone();
  const auto [whose, first] = get_last_move_player(phone_seat, moves);
  if (whose == 1 && !moves.empty() && SolvedSolution(moves.back())) {
    ShowGameSolvedHere(moves);
  } else {
    sync_moves(phone_seat, whose, first, moves);
    sync_cash_and_letters(phone_seat, whose, first, moves);
    const auto turn_of = WholeValue(ResumeRecord(g).value("turn", Record(-1)));
    const auto user_turn = WholeValue(ResumeRecord(g).value("user_turn", Record(-2)));
    const auto time_left = WholeValue(ResumeRecord(g).value("time_left", Record(0)));
    if (turn_of && user_turn && *turn_of == *user_turn) {
      // The remaining time applies only when the record gives the turn to this phone. With 40 left
      // and 5 to subtract, the timers and the stored round time both become 35.
      const double t =
          static_cast<double>(time_left.value_or(0)) - g.TimeOnRoundInternetFacebookSubstract;
      for (Timer* timer : scene().All<Timer>()) timer->CurrentTime = t;
      g.TimeOnRoundInternetFacebook = t;
    }
  }
  g.http_data_list_tmp = nullptr;
  // Every step above reads the record through ResumeRecord, so it is released last. From here on
  // get_id_player_on_phone finds no user_turn in it.
  g.reconectData = nullptr;
}

}  // namespace zel
