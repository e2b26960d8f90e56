#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "GameRoomFixture.h"
#include "core/UserPreferences.h"
#include "engine/Constants.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/HintDraw.h"
#include "game/Hint_Button.h"
#include "game/SolvingKeyboard.h"
#include "game/Tickets_Panel.h"
#include "game/VowelsKeyboard.h"
#include "game/Wheel.h"
#include "game/Win_Panel.h"
#include "support/Touch.h"

namespace zel::test {
namespace {

using Counts = std::map<std::string, int>;

// A single-player room against three bots; the human has the first turn.
Room SinglePlayer(const char* sentence = "ALA MA#KOTA I PSA") {
  RoomSetup setup;
  setup.sentence = sentence;
  setup.bot_type = 1;
  return Room(setup);
}

Hint_Button& ShownHintButton(Room& room) {
  Hint_Button* h = room.t->Find<Hint_Button>();
  EXPECT_NE(h, nullptr);
  room.t->RunUntil([&] { return h->faded_in(); }, 60);
  return *h;
}

void TapHint(Room& room, const Hint_Button& h) {
  room.t->Tap(h.x, h.y + Hint_Button::kHeight / 2);
}

// Cells of the board by index, in board order.
SentenceSlot& Cell(Room& room, size_t i) {
  return *room.board().Cells().at(i);
}

void Type(SentenceSlot& c, const std::string& letter) {
  c.solvingCharacter = letter;
  c.isOccupied = 1;
}

Counts Uncovered(Room& room) {
  Counts n;
  for (SentenceSlot* c : room.board().Cells())
    if (!c->hidden()) ++n[c->character];
  return n;
}

TEST(Hints, EachLetterIsDrawnInProportionToItsHiddenCells) {
  // "ALA MA#KOTA I PSA" in board order: A L A M A K O T A I P S A.
  struct Case {
    const char* what;
    std::vector<std::string> found_before;              // uncovered before the draws
    std::vector<std::pair<size_t, std::string>> typed;  // a solving attempt: cell, letter
    Counts weights;                                     // hidden cells a letter stands for
  };
  const std::vector<Case> cases = {
      {"a fresh board",
       {},
       {},
       {{"A", 5}, {"L", 1}, {"M", 1}, {"K", 1}, {"O", 1}, {"T", 1}, {"I", 1}, {"P", 1}, {"S", 1}}},
      {"found letters are out",
       {"A", "L", "M"},
       {},
       {{"K", 1}, {"O", 1}, {"T", 1}, {"I", 1}, {"P", 1}, {"S", 1}}},
      {"right typed cells are out, wrong typed ones stay in",
       {},
       {{0, "A"}, {2, "A"}, {4, "K"}, {1, "L"}, {3, "P"}},
       {{"A", 3}, {"M", 1}, {"K", 1}, {"O", 1}, {"T", 1}, {"I", 1}, {"P", 1}, {"S", 1}}},
  };
  constexpr int kDraws = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room room = SinglePlayer();
    for (const std::string& letter : c.found_before) {
      room.board().letterToUncover = letter;
      room.board().UncoverLetterAtOnce();
    }
    for (const auto& [cell, letter] : c.typed) Type(Cell(room, cell), letter);
    int total = 0;
    for (const auto& [letter, n] : c.weights) total += n;

    Random random(2024);
    Counts drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[DrawHintLetter(room.board(), random)];
    for (const auto& [letter, n] : drawn) EXPECT_TRUE(c.weights.count(letter)) << letter;
    for (const auto& [letter, n] : c.weights) {
      const double expected = static_cast<double>(n) / total;
      EXPECT_NEAR(static_cast<double>(drawn[letter]) / kDraws, expected, 0.025) << letter;
    }
  }

  // Every hidden cell holding its own letter: nothing to draw.
  Room room = SinglePlayer("KOT");
  for (size_t i = 0; i < 3; ++i) Type(Cell(room, i), Cell(room, i).character);
  Random random(1);
  EXPECT_EQ(DrawHintLetter(room.board(), random), "");
}

TEST(Hints, AHintUncoversOneWholeLetterAndLeavesMoneyTurnAndTicketsAlone) {
  Room room = SinglePlayer();
  Game_Controller& ctl = room.ctl();
  UserPreferences& prefs = room.game().userPreferences();
  prefs.gameStartCounter = 9;
  prefs.playerMoney = 1234;
  Tickets_Panel& counter = *ctl.ticketsPanel.get();
  counter.SyncCount();
  for (size_t i = 0; i < ctl.players.size(); ++i)
    room.seat(static_cast<int>(i)).currentMoney = 100 * (i + 1);
  Hint_Button* h = room.t->Find<Hint_Button>();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(ctl.turn, 0);
  const int state = room.on_turn().state;

  // Still fading in: the tap does nothing.
  TapHint(room, *h);
  EXPECT_TRUE(Uncovered(room).empty());
  ShownHintButton(room);

  // While the wheel is up the button ignores touches.
  ctl.wheel.get()->SetActive(true);
  TapHint(room, *h);
  EXPECT_TRUE(Uncovered(room).empty());
  EXPECT_EQ(h->isPressed, 0);
  ctl.wheel.get()->SetActive(false);

  TapHint(room, *h);
  const Counts found = Uncovered(room);
  ASSERT_EQ(found.size(), 1u);
  const std::string letter = found.begin()->first;
  EXPECT_EQ(found.begin()->second, letter == "A" ? 5 : 1);
  EXPECT_EQ(room.board().notGuessedCharactersAmount, 13 - found.begin()->second);

  // The hint's cells flash pink, the first on the next frame.
  room.t->Frame();
  int flashing = 0;
  for (SentenceSlot* c : room.board().Cells())
    if (c->animatingLetterUncover) {
      ++flashing;
      EXPECT_EQ(c->usingHint, 1);
    }
  EXPECT_EQ(flashing, 1);

  for (size_t i = 0; i < ctl.players.size(); ++i)
    EXPECT_EQ(room.seat(static_cast<int>(i)).currentMoney, 100 * static_cast<long long>(i + 1));
  EXPECT_EQ(prefs.playerMoney, 1234);
  EXPECT_EQ(ctl.turn, 0);
  EXPECT_EQ(room.on_turn().state, state);
  EXPECT_EQ(ctl.game_finished, 0);
  const auto& sounds = room.game().audio.started();
  EXPECT_EQ(
      std::count_if(sounds.begin(), sounds.end(), [](auto& s) { return s.first == "HintSound"; }),
      1);

  // The ticket count and the counter stay as they were, through the following frames too.
  room.t->Frame(30);
  EXPECT_EQ(prefs.gameStartCounter, 9);
  EXPECT_EQ(counter.current_number, 9);
  EXPECT_FALSE(counter.bump_up || counter.bump_down);
  EXPECT_EQ(counter.mark_offset_y, 0);

  // A second hint draws another letter: hints are unlimited.
  TapHint(room, *h);
  EXPECT_EQ(Uncovered(room).size(), 2u);

  // The saved preferences know a hint was used.
  EXPECT_EQ(prefs.usedHint, 1);
  prefs.usedHint = 0;
  LoadUserPreferences(room.game());  // a fresh record, read from the file
  EXPECT_EQ(room.game().userPreferences().usedHint, 1);
}

TEST(Hints, AHintFindingTheLastLetterOfASolvingAttemptWinsTheGame) {
  // In board order: A L A M A K O T A I P S A.
  Room room = SinglePlayer();
  Hint_Button& h = ShownHintButton(room);
  Handle<Spin_Button> spin(room.t->Find<Spin_Button>());
  ASSERT_NE(spin.get(), nullptr);
  ASSERT_EQ(spin->showNoConsonants, 0);
  // Every consonant but K found, the vowels typed right, the K typed wrong.
  for (const char* letter : {"L", "M", "T", "P", "S"}) {
    room.board().letterToUncover = letter;
    room.board().UncoverLetterAtOnce();
  }
  for (size_t i : {0u, 2u, 4u, 6u, 8u, 9u, 12u}) Type(Cell(room, i), Cell(room, i).character);
  Type(Cell(room, 5), "Z");

  TapHint(room, h);
  EXPECT_EQ(Cell(room, 5).isGuessed, 1);
  EXPECT_EQ(Cell(room, 5).solvingCharacter, "");
  // The right typed cells keep their letters as typed, still hidden.
  for (size_t i : {0u, 6u, 12u}) {
    EXPECT_EQ(Cell(room, i).isGuessed, 0) << i;
    EXPECT_EQ(Cell(room, i).isOccupied, 1) << i;
  }
  EXPECT_EQ(room.ctl().game_finished, 1);
  EXPECT_EQ(room.t->CountOf<Win_Panel>(), 1);
  EXPECT_TRUE(h.hide);  // the win panel sends the button away
  // K was the last hidden consonant: a spin button still standing says so at once (the
  // win may already have sent the buttons away).
  if (Spin_Button* s = spin.get()) {
    EXPECT_EQ(s->showNoConsonants, 1);
  }
}

// The frames, counted from now, in which the button's glow rises from nothing.
std::vector<int> Rises(Room& room, Hint_Button& h, int frames) {
  std::vector<int> at;
  double last = h.glow;
  for (int f = 1; f <= frames; ++f) {
    room.t->Frame();
    if (last == 0 && h.glow > 0) at.push_back(f);
    last = h.glow;
  }
  return at;
}

TEST(Hints, TheReminderPulsesTenSecondsAfterTheLastPressUntilAHintIsUsed) {
  Room room = SinglePlayer();
  Hint_Button& h = *room.t->Find<Hint_Button>();
  const int ten = SecondsToFrames(10), two = SecondsToFrames(2);
  // Created in the room's first frame: the first rise comes 10 s after it; a pulse takes
  // 20 frames up at 0.05 a frame and 20 down, and the next rise comes 2 s after the peak.
  std::vector<int> rises = Rises(room, h, ten + 20 + two + 10);
  ASSERT_EQ(rises.size(), 2u);
  EXPECT_NEAR(rises[0], ten - 1, 1);
  EXPECT_EQ(rises[1] - rises[0], 19 + two);
  EXPECT_EQ(h.reminded, 1);

  // A key or button press restarts the wait of every hint button at 10 s.
  room.t->RunUntil([&] { return h.glow == 0; }, 60);
  h.RestartReminder();
  rises = Rises(room, h, ten + 5);
  ASSERT_EQ(rises.size(), 1u);
  EXPECT_EQ(rises[0], ten);

  // A touch lights the button fully at once and ends the pulse.
  const double x = h.x, y = h.y + Hint_Button::kHeight / 2;
  room.t->Press(x, y);
  EXPECT_EQ(h.reminded, 0);
  room.t->Frame();
  EXPECT_EQ(h.glow, 1);
  room.t->Move(x + 300, y);  // sliding off unpresses it and the glow goes
  EXPECT_EQ(h.isPressed, 0);
  room.t->Release(x + 300, y);
  room.t->Frame(25);
  EXPECT_EQ(h.glow, 0);

  // Once a hint was used it never pulses again, in this game or a later one.
  TapHint(room, h);
  ASSERT_EQ(room.game().userPreferences().usedHint, 1);
  room.t->Frame(25);
  h.RestartReminder();
  EXPECT_TRUE(Rises(room, h, ten + two + 60).empty());
  Room later = SinglePlayer();
  later.game().userPreferences().usedHint = 1;
  Hint_Button& again = *later.t->Find<Hint_Button>();
  EXPECT_TRUE(Rises(later, again, ten + two + 60).empty());
}

TEST(Hints, TheButtonSlidesToTheCentreWhileAKeyboardIsOpenAndBack) {
  Room room = SinglePlayer();
  Hint_Button& h = ShownHintButton(room);
  const double home = room.ctl().hint_button_x;
  // Toward the middle, as far as the pass button leaves room (checked by the layout test).
  const double centre = h.centerPosX;
  ASSERT_GT(centre, home);
  ASSERT_LE(centre, room.t->game().engine.scene().view().w / 2);
  ASSERT_EQ(h.x, home);
  Solve_Button* solve = room.t->Find<Solve_Button>();
  ASSERT_NE(solve, nullptr);
  room.t->RunUntil([&] { return solve->faded_in(); }, 60);
  room.t->Tap(solve->x + solve->width() / 2, solve->y + solve->height() / 2);
  ASSERT_EQ(h.targetPosX, centre);

  // Quick over most of the way, slow at the end, never past the centre.
  std::vector<double> xs;
  while (h.x != centre && xs.size() < 600) {
    room.t->Frame();
    xs.push_back(h.x);
    ASSERT_LE(h.x, centre);
  }
  ASSERT_EQ(h.x, centre);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  EXPECT_GT(xs.at(0) - home, 6.9);  // 7 a frame at first
  EXPECT_GT(xs.at(10) - home, 0.5 * (centre - home));
  EXPECT_LT(xs.back() - xs[xs.size() - 2], 0.15);  // the last units crawl at about 0.1
  EXPECT_GT(xs.size(), 30u);
  EXPECT_LT(xs.size(), 90u);
  room.t->Frame(10);
  EXPECT_EQ(h.x, centre);

  // The action buttons coming back bring the button home.
  room.Report(SeatActionState::SolvingKeyboardClosed);
  EXPECT_EQ(h.targetPosX, home);
  room.t->RunUntil([&] { return h.x == home; }, 600);
  EXPECT_EQ(h.x, home);
}

TEST(Hints, TheButtonFadesOutOnABotsTurn) {
  Room room = SinglePlayer();
  Hint_Button* h = &ShownHintButton(room);
  room.Report(SeatActionState::TurnPassed);
  ASSERT_EQ(room.ctl().turn, 1);
  EXPECT_TRUE(h->hide);
  EXPECT_EQ(room.t->RunUntil([&] { return room.t->CountOf<Hint_Button>() == 0; }, 60),
            SecondsToFrames(1.0 / 3));
}

TEST(TicketCounter, BumpsUpWhenTheCountGrewElseDownThenSettles) {
  struct Case {
    const char* what;
    int change;
    double peak;
  };
  for (const Case& c :
       {Case{"more tickets", 3, -7}, Case{"unchanged", 0, 7}, Case{"fewer tickets", -2, 7}}) {
    SCOPED_TRACE(c.what);
    Room room = SinglePlayer();
    Tickets_Panel& counter = *room.ctl().ticketsPanel.get();
    UserPreferences& prefs = room.game().userPreferences();
    const int before = prefs.gameStartCounter;
    ASSERT_EQ(counter.current_number, before);
    prefs.gameStartCounter += c.change;
    counter.AnimateCountChange();

    // Toward the peak by 15 % of the way left, at least 0.1; synced on arrival.
    room.t->Frame();
    EXPECT_DOUBLE_EQ(counter.mark_offset_y, c.peak * 0.15);
    int frames = 1;
    while (counter.mark_offset_y != c.peak && frames < 200) {
      EXPECT_EQ(counter.current_number, before);
      room.t->Frame();
      ++frames;
    }
    EXPECT_EQ(counter.mark_offset_y, c.peak);
    EXPECT_EQ(counter.current_number, before + c.change);
    EXPECT_GT(frames, 20);  // 15 % a frame, down to 0.1 units at the end
    EXPECT_LT(frames, 60);

    // Then back to rest the same way, never past it.
    double last = counter.mark_offset_y;
    for (int f = 0; f < 200 && counter.mark_offset_y != 0; ++f) {
      room.t->Frame();
      EXPECT_LT(std::abs(counter.mark_offset_y), std::abs(last));
      EXPECT_GE(counter.mark_offset_y * c.peak, 0);
      last = counter.mark_offset_y;
    }
    EXPECT_EQ(counter.mark_offset_y, 0);
    EXPECT_FALSE(counter.bump_up || counter.bump_down);
  }
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// Shows every letter but the given ones, and stands the action buttons again for the
// human, now with money for vowels.
void HideOnly(Room& room, const std::vector<std::string>& hidden) {
  SentencePanel& b = room.board();
  std::vector<std::string> shown;
  for (SentenceSlot* c : b.Cells())
    if (std::find(hidden.begin(), hidden.end(), c->character) == hidden.end() &&
        std::find(shown.begin(), shown.end(), c->character) == shown.end())
      shown.push_back(c->character);
  for (const std::string& l : shown) {
    b.letterToUncover = l;
    b.UncoverLetterAtOnce();
  }
  room.seat(0).currentMoney = 1000;
  room.ctl().active_buy_vowel_button = 1;
  for (auto* btn : room.t->game().engine.scene().All<Action_Background_Button>()) btn->Destroy();
  create_player_buttons(*room.ctl().actionBackground.get(), 1, 1);
}

// A single-player room of that seed where only `hidden` is still hidden.
std::unique_ptr<Room> RoomHiding(const char* sentence, const std::vector<std::string>& hidden,
                                 std::uint64_t seed) {
  RoomSetup setup;
  setup.sentence = sentence;
  setup.bot_type = 1;
  setup.seed = seed;
  auto room = std::make_unique<Room>(setup);
  HideOnly(*room, hidden);
  return room;
}

template <class B>
void TapButtonWhenShown(Room& room) {
  B* b = room.t->Find<B>();
  ASSERT_NE(b, nullptr);
  room.t->RunUntil([&] { return b->faded_in(); }, 60);
  TapOn(*room.t, b);
}

template <class K>
K& OpenedKeyboard(Room& room) {
  room.t->RunUntil(
      [&] {
        K* k = room.t->Find<K>();
        return k && !k->animatingKeyboardSlideIn;
      },
      600);
  return *room.t->Find<K>();
}

// A hint that shows the vowel selected on the open vowel keyboard takes the selection and
// OK with it: OK then buys nothing.
TEST(HintsOverKeyboards, AHintShowingTheSelectedVowelDropsTheSelectionAndOk) {
  for (std::uint64_t seed = 1;; ++seed) {
    ASSERT_LE(seed, 12u) << "no seed drew the selected vowel";
    auto owned = RoomHiding("ALA MA#KOTA I PSA", {"A", "P"}, seed);  // five A, one P
    Room& room = *owned;
    TapButtonWhenShown<Buy_Vowel_Button>(room);
    VowelsKeyboard& kb = OpenedKeyboard<VowelsKeyboard>(room);
    TapOn(*room.t, kb.KeyOf("A"));
    ASSERT_NE(kb.highlightedPanelId, 0);
    ASSERT_EQ(kb.okButton.get()->steeringEnabled, 1);
    Hint_Button& h = ShownHintButton(room);
    TapOn(*room.t, &h);
    if (room.board().letterToUncover != "A") continue;
    EXPECT_EQ(kb.highlightedPanelId, 0);
    EXPECT_EQ(kb.okButton.get()->steeringEnabled, 0);
    const long long money = room.seat(0).currentMoney;
    TapOn(*room.t, kb.okButton.get());
    room.t->Frame(30);
    EXPECT_EQ(room.seat(0).currentMoney, money);
    EXPECT_EQ(room.t->CountOf<VowelsKeyboard>(), 1);
    break;
  }
}

// A hint that shows the cell under the solving cursor moves the cursor on to the next free
// cell, so the next typed letter lands there.
TEST(HintsOverKeyboards, AHintShowingTheCursorCellMovesTheCursorOn) {
  for (std::uint64_t seed = 1;; ++seed) {
    ASSERT_LE(seed, 12u) << "no seed drew the cursor's letter";
    auto owned = RoomHiding("KOK KOK#KOKA", {"K", "A"}, seed);  // six K, one A
    Room& room = *owned;
    TapButtonWhenShown<Solve_Button>(room);
    SolvingKeyboard& kb = OpenedKeyboard<SolvingKeyboard>(room);
    SentencePanel& b = room.board();
    std::vector<SentenceSlot*> cells = b.Cells();
    ASSERT_EQ(b.highlightedSlot.get(), cells.front());
    Hint_Button& h = ShownHintButton(room);
    TapOn(*room.t, &h);
    if (b.letterToUncover != "K") continue;
    SentenceSlot* last = cells.back();
    ASSERT_EQ(last->character, "A");
    EXPECT_EQ(b.highlightedSlot.get(), last);
    EXPECT_EQ(cells.front()->isHighlighted, 0);
    TapOn(*room.t, kb.KeyOf("A"));
    EXPECT_EQ(last->solvingCharacter, "A");
    EXPECT_EQ(cells.front()->solvingCharacter, "");
    EXPECT_EQ(kb.okButton.get()->steeringEnabled, 1);
    break;
  }
}

}  // namespace
}  // namespace zel::test
