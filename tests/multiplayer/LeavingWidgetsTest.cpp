// A keyboard that leaves because the turn is over (time-out, end panel) must not act for
// anyone: a tap during its slide-out charges nobody, uncovers nothing and leaves the next
// seat's turn as it began.
#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "core/Wheels.h"
#include "game/ActionButtons.h"
#include "game/ConsonantsKeyboard.h"
#include "game/EndPanelButtons.h"
#include "game/GameRoomFixture.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/Lose_Panel.h"
#include "game/SolvingKeyboard.h"
#include "game/Start_Button.h"
#include "game/Timer.h"
#include "game/VowelsKeyboard.h"
#include "game/Win_Panel.h"

namespace zel::test {
namespace {

RoomSetup TwoSeats(bool online) {
  RoomSetup s;
  s.players = SeatEntries(2);
  if (online) {
    s.room_id = 5;
    s.player_name = "GRACZ 1";  // this device plays the first seat
  }
  return s;
}

template <class T>
T* WhenFadedIn(TestGame& t) {
  EXPECT_GE(t.RunUntil([&] { return t.Find<T>() && t.Find<T>()->fade >= 1; }, 180), 0);
  return t.Find<T>();
}

// Seat 0's turn with its buttons up: hot seat hands the turn over by touch first.
void FirstTurn(Room& room) {
  TestGame& t = *room.t;
  if (DetectGameMode(room.game().globals) == GameMode::HotSeat)
    TapOn(t, WhenFadedIn<Start_Button>(t));
  WhenFadedIn<Pass_Button>(t);
}

// Waits until the keys of the open keyboard have slid in.
template <class Key>
void KeysIn(TestGame& t) {
  ASSERT_GE(t.RunUntil(
                [&] {
                  auto* k = t.Find<Key>();
                  return k && k->keyboardAnimationAlpha >= 1;
                },
                180),
            0);
}

// Seat 0 can afford a vowel and taps buy-vowel; the keyboard opens with A selected.
VowelsKeyboard& VowelSelected(Room& room) {
  TestGame& t = *room.t;
  room.seat(0).currentMoney = 1000;
  room.seat(0).RefreshMoney();
  room.ctl().active_buy_vowel_button = 1;
  Buy_Vowel_Button* buy = WhenFadedIn<Buy_Vowel_Button>(t);
  buy->enabled = 1;
  TapOn(t, buy);
  KeysIn<VowelPanel>(t);
  VowelsKeyboard& kb = *t.Find<VowelsKeyboard>();
  TapOn(t, kb.KeyOf("A"));
  t.Frame(20);
  EXPECT_EQ(kb.okButton.get()->steeringEnabled, 1);
  return kb;
}

void RunOutTheClock(Room& room) {
  ASSERT_GE(room.t->RunUntil([&] { return room.ctl().turn == 1; }, 46 * 60), 0);
}

// Nothing of seat 0's lost turn reached the game, and seat 1's turn is as it began.
void NothingActed(Room& room, long long money0) {
  TestGame& t = *room.t;
  t.Frame(120);
  EXPECT_EQ(room.seat(0).currentMoney, money0);
  EXPECT_EQ(room.seat(1).currentMoney, 0);
  for (SentenceSlot* cell : room.board().Cells()) {
    EXPECT_TRUE(cell->hidden()) << cell->character;
    EXPECT_FALSE(cell->typed()) << cell->character;
  }
  EXPECT_TRUE(room.board().usedCharacters.empty());
  EXPECT_EQ(t.Find<LetterUncoverInfoPanel>(), nullptr);
  EXPECT_EQ(room.ctl().game_finished, 0);
  EXPECT_EQ(room.ctl().turn, 1);
  EXPECT_EQ(room.seat(1).state, SeatActionState::TurnStarted);
  // The leaving keyboard took no press at all: nothing even reached the controller's checks.
  EXPECT_EQ(t.game().log.CountContaining("may not take the action"), 0);
  if (DetectGameMode(room.game().globals) == GameMode::HotSeat) {
    // Seat 1 has not pressed start yet: its hand-over screen still waits.
    Start_Button* start = t.Find<Start_Button>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->leaving());
    EXPECT_EQ(t.CountOf<Action_Background_Button>(), 0);
  }
}

TEST(LeavingKeyboards, OkTappedWhileTheVowelKeyboardSlidesOutAfterATimeOutBuysNothing) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "web mode" : "hot seat");
    Room room(TwoSeats(online));
    TestGame& t = *room.t;
    FirstTurn(room);
    VowelsKeyboard& kb = VowelSelected(room);
    Handle<VowelsKeyboard> h(&kb);
    RunOutTheClock(room);
    ASSERT_TRUE(h.get() && h.get()->sliding_out());
    TapOn(t, kb.okButton.get());
    NothingActed(room, 1000);
  }
}

TEST(LeavingKeyboards, AConsonantTappedWhileItsKeyboardSlidesOutUncoversNothing) {
  Room room(TwoSeats(false));
  TestGame& t = *room.t;
  FirstTurn(room);
  // The wheel's report of a cash piece, as it makes it when it has stopped.
  Record cash;
  for (const Record& piece : room.ctl().wheel_values)
    if (CashTypeOf(piece) == CashType::Wheel_Cash) cash = piece;
  ASSERT_TRUE(cash.is_object());
  for (Action_Background_Button* b : SceneOf(t).All<Action_Background_Button>()) b->FadeOut();
  ASSERT_TRUE(room.seat(0).Act(SeatAction::Of(SeatAction::Kind::WheelStopped, cash)));
  KeysIn<ConsonantPanel>(t);
  ConsonantsKeyboard& kb = *t.Find<ConsonantsKeyboard>();
  Handle<ConsonantsKeyboard> h(&kb);
  KeyboardKey* k = kb.KeyOf("K");
  ASSERT_NE(k, nullptr);
  RunOutTheClock(room);
  ASSERT_TRUE(h.get() && h.get()->sliding_out());
  TapOn(t, k);
  NothingActed(room, 0);
}

TEST(LeavingKeyboards, TheSolvingKeyboardTakesNoKeyOrOkOnItsWayOut) {
  Room room(TwoSeats(false));
  TestGame& t = *room.t;
  FirstTurn(room);
  TapOn(t, WhenFadedIn<Solve_Button>(t));
  KeysIn<SolvingKeyboardPanel>(t);
  SolvingKeyboard& kb = *t.Find<SolvingKeyboard>();
  Handle<SolvingKeyboard> h(&kb);
  RunOutTheClock(room);
  ASSERT_TRUE(h.get() && h.get()->sliding_out());
  TapOn(t, kb.KeyOf("A"));
  TapOn(t, kb.okButton.get());
  NothingActed(room, 0);
}

TEST(LeavingKeyboards, AnEndPanelOverAnOpenKeyboardLeavesItsOkDead) {
  struct Case {
    const char* what;
    void (Game_Controller::*show)();
  };
  for (const Case& c : {Case{"win panel", &Game_Controller::ShowWinPanel},
                        Case{"lose panel", &Game_Controller::ShowLosePanel}}) {
    SCOPED_TRACE(c.what);
    Room room(TwoSeats(false));
    TestGame& t = *room.t;
    FirstTurn(room);
    VowelsKeyboard& kb = VowelSelected(room);
    Handle<VowelsKeyboard> h(&kb);
    (room.ctl().*c.show)();
    ASSERT_TRUE(h.get() && h.get()->sliding_out());
    // A part of OK that no button of the panel covers: the panel's own buttons may act.
    const KeyboardButton& ok = *kb.okButton.get();
    double px = 0, py = 0;
    ASSERT_TRUE(TouchPoint(t, ok, px, py));
    bool found = false;
    for (double dx = -100; dx <= 100 && !found; dx += 10)
      for (double dy = -40; dy <= 40 && !found; dy += 10) {
        if (!ok.HitTest(px + dx, py + dy)) continue;
        bool covered = false;
        for (EndPanelButton* b : SceneOf(t).All<EndPanelButton>())
          covered = covered || b->HitTest(px + dx, py + dy);
        if (covered) continue;
        found = true;
        px += dx;
        py += dy;
      }
    ASSERT_TRUE(found);
    t.Tap(px, py);
    t.Frame(120);
    EXPECT_EQ(room.seat(0).currentMoney, 1000);
    for (SentenceSlot* cell : room.board().Cells()) EXPECT_TRUE(cell->hidden());
    EXPECT_EQ(t.Find<LetterUncoverInfoPanel>(), nullptr);
    EXPECT_EQ(room.ctl().turn, 0);
  }
}

}  // namespace
}  // namespace zel::test
