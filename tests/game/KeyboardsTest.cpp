#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "WidgetsFixture.h"
#include "game/Action_Background.h"
#include "game/ConsonantsKeyboard.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"

namespace zel::test {
namespace {

Record Cash(long long value) {
  return Record{{"type", 2}, {"cash_type", 1}, {"value", value}};
}

bool Used(SentencePanel& b, const std::string& letter) {
  return std::find(b.usedCharacters.begin(), b.usedCharacters.end(), letter) !=
         b.usedCharacters.end();
}

// A hot seat of two on the fixture sentence whose first seat has just landed on 100.
ConsonantsKeyboard& LandOnCash(WidgetRoom& room) {
  room.Report(SeatActionState::WheelStopped, Cash(100));
  room.ClearTapTargets();
  return room.Opened<ConsonantsKeyboard>();
}

TEST(ConsonantKeyboard, UsedKeysAndSlidOffTouchesCommitNothingAndACommitLocksAll) {
  WidgetRoom room({});
  room.Report(SeatActionState::WheelStopped, Cash(100));
  room.Report(SeatActionState::ConsonantPicked, "K");  // tried earlier this game
  ConsonantsKeyboard& kb = LandOnCash(room);
  Player& p = room.seat(0);
  ASSERT_EQ(p.currentMoney, 100);

  KeyboardKey* k = kb.KeyOf("K");
  EXPECT_EQ(k->isAvailableToGuess, 0);
  EXPECT_DOUBLE_EQ(k->alpha, 0.45);
  room.TapKey(k);
  EXPECT_EQ(p.currentMoney, 100);
  EXPECT_EQ(kb.KeyOf("L")->steeringEnabled, 1);

  KeyboardKey* l = kb.KeyOf("L");
  room.t->Press(l->x + 10, l->y + 10);
  room.t->Move(l->x + 10, l->y - 200);
  room.t->Release(l->x + 10, l->y - 200);
  EXPECT_EQ(l->isAvailableToGuess, 1);
  EXPECT_FALSE(Used(room.board(), "L"));

  room.TapKey(l);  // one cell: reported at once and paid
  EXPECT_EQ(p.currentMoney, 200);
  EXPECT_TRUE(Used(room.board(), "L"));
  KeyboardKey* s = kb.KeyOf("S");
  for (const auto& h : kb.letterPanels) EXPECT_EQ(h.get()->steeringEnabled, 0);
  room.TapKey(s);
  EXPECT_FALSE(Used(room.board(), "S"));
  EXPECT_EQ(p.currentMoney, 200);
}

TEST(ConsonantKeyboard, HitAndMissEndThroughTheLetterReport) {
  struct Case {
    const char* letter;
    int count;
    int turn_after;
    int last_state;
  };
  for (const Case& c : {Case{"S", 3, 0, SeatActionState::LetterReportClosed},
                        Case{"Z", 0, 1, SeatActionState::ConsonantPicked}}) {
    SCOPED_TRACE(c.letter);
    WidgetRoom room({.sentence = "ALA MA#KOTA I PSA#SOS"});
    ConsonantsKeyboard& kb = LandOnCash(room);
    room.TapKey(kb.KeyOf(c.letter));
    // A miss reports nothing yet; the turn stays until the report has gone.
    EXPECT_EQ(room.ctl().turn, 0);
    EXPECT_EQ(room.seat(0).state,
              c.count ? SeatActionState::ConsonantPicked : SeatActionState::WheelStopped);
    int frames = room.RunUntil([&] { return room.t->Find<LetterUncoverInfoPanel>(); }, 200);
    ASSERT_GT(frames, 0);
    LetterUncoverInfoPanel& report = *room.t->Find<LetterUncoverInfoPanel>();
    EXPECT_EQ(report.letterToUncover, c.letter);
    EXPECT_EQ(report.lettersUncoveredAmount, c.count);
    EXPECT_EQ(report.drawNumberBadge, c.count > 0 ? 1 : 0);
    EXPECT_TRUE(kb.sliding_out());
    // Slide-out: 1 s after the last cell starts to show (0.8 s, then 0.6 s a cell), or 1 s
    // after the board's first delay for a miss; a frame either way is how the timers count
    // the frames they were armed in.
    const int leave = 48 + 36 * std::max(0, c.count - 1) + 60;
    const int until_leave = room.RunUntil([&] { return report.sliding_out; }, 400);
    EXPECT_NEAR(frames + until_leave, leave, 2);
    ASSERT_GT(room.RunUntil([&] { return !room.t->Find<LetterUncoverInfoPanel>(); }, 200), 0);
    EXPECT_EQ(room.ctl().turn, c.turn_after);
    EXPECT_EQ(room.seat(0).state, c.last_state);
  }
}

TEST(ConsonantKeyboard, TheReportTellsWhatTheCommitFoundWhateverComesInTheLock) {
  WidgetRoom room({.sentence = "ALA MA#KOTA I PSA#SOS"});
  ConsonantsKeyboard& kb = LandOnCash(room);
  room.TapKey(kb.KeyOf("L"));
  // A hint uncovers another letter while the committed key still dims.
  ASSERT_FALSE(room.t->Find<LetterUncoverInfoPanel>());
  room.board().letterToUncover = "S";
  room.board().UncoverLetterAtOnce();
  ASSERT_GT(room.RunUntil([&] { return room.t->Find<LetterUncoverInfoPanel>(); }, 200), 0);
  EXPECT_EQ(room.t->Find<LetterUncoverInfoPanel>()->letterToUncover, "L");
  EXPECT_EQ(room.t->Find<LetterUncoverInfoPanel>()->lettersUncoveredAmount, 1);
}

VowelsKeyboard& OpenVowels(WidgetRoom& room, long long money) {
  room.seat(0).currentMoney = money;
  room.Report(SeatActionState::BuyVowelRequested);
  room.ClearTapTargets();
  return room.Opened<VowelsKeyboard>();
}

TEST(VowelKeyboard, OkBuysTheLastSelectedVowelAndNothingBeforeASelection) {
  struct Case {
    std::vector<std::string> taps;
    const char* bought;
  };
  // "A" is the first key: id 1, as committable as any other.
  for (const Case& c : {Case{{"A"}, "A"}, Case{{"A", "O"}, "O"}, Case{{"O", "A"}, "A"}}) {
    SCOPED_TRACE(c.bought);
    WidgetRoom room({});
    VowelsKeyboard& kb = OpenVowels(room, 1000);
    room.TapButton(kb.okButton.get());
    EXPECT_EQ(kb.highlightedPanelId, 0);
    EXPECT_EQ(room.seat(0).currentMoney, 1000);
    EXPECT_FALSE(kb.sliding_out());
    for (const std::string& v : c.taps) {
      room.TapKey(kb.KeyOf(v));
      room.t->Frame(20);  // the glow of a deselected key fades
    }
    for (const std::string& v : c.taps)
      EXPECT_EQ(kb.KeyOf(v)->highlight, v == c.bought ? 1.0 : 0.0) << v;
    room.TapButton(kb.okButton.get());
    EXPECT_EQ(room.seat(0).currentMoney, 1000 - room.ctl().vowel_price);
    EXPECT_EQ(room.seat(0).state, SeatActionState::VowelPicked);
    EXPECT_EQ(room.seat(0).action_result, c.bought);
    ASSERT_GT(room.RunUntil([&] { return room.t->Find<LetterUncoverInfoPanel>(); }, 200), 0);
    EXPECT_EQ(room.t->Find<LetterUncoverInfoPanel>()->letterToUncover, c.bought);
  }
}

TEST(VowelKeyboard, VowelsTriedBeforeCannotBeSelected) {
  WidgetRoom room({});
  room.Report(SeatActionState::VowelPicked, "O");
  VowelsKeyboard& kb = OpenVowels(room, 1000);
  KeyboardKey* o = kb.KeyOf("O");
  EXPECT_DOUBLE_EQ(o->alpha, 0.45);
  room.TapKey(o);
  EXPECT_EQ(kb.highlightedPanelId, 0);
  EXPECT_EQ(kb.okButton.get()->steeringEnabled, 0);
}

TEST(VowelKeyboard, CancelOrBackClosesAfterAFifthOfASecondWithoutCharging) {
  for (bool back_key : {false, true}) {
    SCOPED_TRACE(back_key ? "back key" : "cancel");
    WidgetRoom room({});
    VowelsKeyboard& kb = OpenVowels(room, 1000);
    room.TapKey(kb.KeyOf("A"));
    if (back_key)
      room.t->Back();
    else
      room.TapButton(kb.cancelButton.get());
    EXPECT_TRUE(kb.sliding_out());
    EXPECT_EQ(room.t->CountOf<Game_Controller>(), 1);  // the room did not leave
    room.TapButton(kb.okButton.get());                 // locked: buys nothing
    EXPECT_EQ(room.seat(0).currentMoney, 1000);
    const int frames = room.RunUntil(
        [&] { return room.seat(0).state == SeatActionState::VowelsKeyboardClosed; }, 60);
    // 0.2 s from the frame of the cancel, which counts; the OK tap took two frames.
    EXPECT_EQ(frames, 12 - 1 - 2);
    EXPECT_EQ(room.seat(0).currentMoney, 1000);
    EXPECT_EQ(room.t->CountOf<Buy_Vowel_Button>(), 1);  // the buttons come back
  }
}

// A hot seat on "KOT" with O uncovered, the solving keyboard open for the first seat.
SolvingKeyboard& OpenSolving(WidgetRoom& room) {
  room.Report(SeatActionState::VowelPicked, "O");
  room.Report(SeatActionState::LetterReportClosed);
  room.Report(SeatActionState::SolveRequested);
  room.ClearTapTargets();
  return room.Opened<SolvingKeyboard>();
}

TEST(SolvingKeyboard, OkOnlyWithEveryHiddenCellTypedAndBackspaceUndoes) {
  WidgetRoom room({.sentence = "KOT"});
  SolvingKeyboard& kb = OpenSolving(room);
  SentencePanel& b = room.board();
  std::vector<SentenceSlot*> cells = b.Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(b.highlightedSlot.get(), cells[0]);
  EXPECT_DOUBLE_EQ(kb.KeyOf("O")->alpha, 0.45);
  room.TapKey(kb.KeyOf("O"));  // uncovered: cannot be typed
  EXPECT_EQ(cells[0]->isOccupied, 0);

  room.TapKey(kb.KeyOf("K"));
  EXPECT_EQ(b.highlightedSlot.get(), cells[2]);  // the uncovered cell is skipped
  EXPECT_EQ(kb.okButton.get()->steeringEnabled, 0);
  room.TapKey(kb.KeyOf("S"));
  EXPECT_EQ(cells[2]->solvingCharacter, "S");
  EXPECT_EQ(kb.okButton.get()->steeringEnabled, 1);
  room.TapKey(kb.KeyOf("A"));  // nowhere left to type
  EXPECT_EQ(cells[2]->solvingCharacter, "S");

  room.TapKey(kb.backspaceObject.get());
  EXPECT_EQ(kb.okButton.get()->steeringEnabled, 0);
  EXPECT_EQ(cells[2]->isOccupied, 0);
  EXPECT_EQ(b.highlightedSlot.get(), cells[2]);
  room.TapButton(kb.okButton.get());  // inactive again
  EXPECT_EQ(room.ctl().turn, 0);

  room.TapKey(kb.KeyOf("P"));
  room.t->Frame(10);  // OK's strength climbs back
  room.TapButton(kb.okButton.get());
  EXPECT_EQ(room.seat(0).state, SeatActionState::SolutionSubmitted);
  EXPECT_EQ(room.seat(0).action_result, 0);
  EXPECT_EQ(room.ctl().turn, 1);       // a wrong solution passes the turn
  EXPECT_EQ(cells[0]->isOccupied, 0);  // and the controller cleared the attempt
}

TEST(SolvingKeyboard, CancelOrBackClearsAtOnceAndClosesAFifthOfASecondLater) {
  for (bool back_key : {false, true}) {
    SCOPED_TRACE(back_key ? "back key" : "cancel");
    WidgetRoom room({.sentence = "KOT"});
    SolvingKeyboard& kb = OpenSolving(room);
    room.TapKey(kb.KeyOf("K"));
    if (back_key)
      room.t->Back();
    else
      room.TapButton(kb.cancelButton.get());
    for (SentenceSlot* c : room.board().Cells()) EXPECT_EQ(c->isOccupied, 0);
    EXPECT_EQ(room.t->CountOf<Game_Controller>(), 1);
    const int frames = room.RunUntil(
        [&] { return room.seat(0).state == SeatActionState::SolvingKeyboardClosed; }, 60);
    EXPECT_EQ(frames, 12 - 1);  // 0.2 s from the frame of the cancel, which counts
    EXPECT_EQ(room.seat(0).state, SeatActionState::SolvingKeyboardClosed);
  }
}

TEST(DeferredReports, EachWidgetDropsItsReportOnceTheTurnHasPassed) {
  enum class Widget { VowelCancel, SolvingCancel, LetterReportHit, LetterReportMiss };
  struct Case {
    const char* what;
    Widget widget;
    int state_after;  // the first seat's state: the last report it did get
  };
  const std::vector<Case> cases = {
      {"vowel keyboard's cancel", Widget::VowelCancel, SeatActionState::BuyVowelRequested},
      {"solving keyboard's cancel", Widget::SolvingCancel, SeatActionState::SolveRequested},
      {"letter report after a hit", Widget::LetterReportHit, SeatActionState::ConsonantPicked},
      {"letter report after a miss", Widget::LetterReportMiss, SeatActionState::WheelStopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetRoom room({.sentence = "KOT"});
    switch (c.widget) {
      case Widget::VowelCancel:
        room.TapButton(OpenVowels(room, 1000).cancelButton.get());
        break;
      case Widget::SolvingCancel:
        room.Report(SeatActionState::SolveRequested);
        room.ClearTapTargets();
        room.TapButton(room.Opened<SolvingKeyboard>().cancelButton.get());
        break;
      case Widget::LetterReportHit:
      case Widget::LetterReportMiss: {
        ConsonantsKeyboard& kb = LandOnCash(room);
        room.TapKey(kb.KeyOf(c.widget == Widget::LetterReportHit ? "K" : "Z"));
        room.RunUntil([&] { return room.t->Find<LetterUncoverInfoPanel>(); }, 200);
        break;
      }
    }
    room.ctl().StartNextTurn();  // the hot-seat timer ran out meanwhile
    room.t->Frame(300);
    EXPECT_EQ(room.ctl().turn, 1);
    EXPECT_EQ(room.seat(0).state, c.state_after);
    EXPECT_EQ(room.seat(1).state, SeatActionState::TurnStarted);
    EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 0);
  }
}

TEST(Keyboards, PortugueseVowelsAreSmallerAndTheSolvingKeyboardTaller) {
  WidgetRoom room({.language = "pt", .sentence = "OLA", .hint = "OI"});
  VowelsKeyboard& vowels = OpenVowels(room, 1000);
  const View& v = room.scene().view();
  KeyboardKey* first = vowels.letterPanels.front().get();
  EXPECT_DOUBLE_EQ(dynamic_cast<VowelPanel*>(first)->scale, 0.8);
  EXPECT_DOUBLE_EQ(first->rest_y, vowels.y + 60);
  EXPECT_DOUBLE_EQ(first->key_w, VowelPanel::kWidth * 0.8);
  room.TapButton(vowels.cancelButton.get());
  room.RunUntil([&] { return room.t->CountOf<VowelsKeyboard>() == 0; }, 300);

  room.Report(SeatActionState::SolveRequested);
  room.ClearTapTargets();
  SolvingKeyboard& solving = room.Opened<SolvingKeyboard>();
  EXPECT_DOUBLE_EQ(solving.y, v.h - 414 - 97 - 65);
  EXPECT_EQ(room.ctl().actionBackground.get()->current_height, 132);
  std::map<double, int> rows;
  for (const auto& h : solving.letterPanels) ++rows[h.get()->rest_y];
  std::vector<int> counts;
  for (const auto& [top, n] : rows) counts.push_back(n);
  EXPECT_EQ(counts, (std::vector<int>{8, 9, 9, 8, 5}));
  EXPECT_DOUBLE_EQ(solving.backspaceObject.get()->rest_y, rows.rbegin()->first);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {

// A turn that passes while the bar grows for solving (the hot-seat timer running out) must
// not open the solving keyboard for the next player.
TEST(SolvingKeyboard, OpensOnlyForTheSeatThatAskedIfItStillHoldsTheTurn) {
  for (bool pass_first : {false, true}) {
    WidgetRoom room({.people = 2});
    room.ClearTapTargets();
    Action_Background* bar = room.scene().First<Action_Background>();
    ASSERT_NE(bar, nullptr);
    Player* asker = &room.on_turn();
    bar->ExpandForSolving();
    if (pass_first) room.ctl().StartNextTurn();
    bar->show = true;  // the bar keeps growing whatever else happens meanwhile
    room.t->RunUntil([&] { return !bar->show; }, 300);
    EXPECT_EQ(room.scene().Exists<SolvingKeyboard>(), !pass_first) << pass_first;
    EXPECT_EQ(&room.on_turn() == asker, !pass_first);
  }
}

}  // namespace zel::test
