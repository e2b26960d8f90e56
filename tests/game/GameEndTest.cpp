/*
 * Checks what a finished game books and whom it tells, then how late wheel reports and whole turns
 * run. Room::Report writes an action into the seat on turn and hands it to the controller past the
 * rule checks, so a test can jump straight to a solve or a landed wheel piece. The effects are
 * read from the saved preferences, the recorded analytics and menu calls, the seats and the panels
 * in the scene. Time passes only as the tests step frames, 60 to a second, which lets them pin
 * down exact delays.
 */
#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "core/UserPreferences.h"
#include "game/Bot.h"
#include "game/Lose_Panel.h"
#include "game/Wheel.h"
#include "game/Win_Panel.h"
#include "support/TestServices.h"

namespace zel::test {
namespace {

// Types every hidden cell with its own letter, as the solving keyboard does.
void TypeSolution(SentencePanel& b) {
  for (SentenceSlot* c : b.Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
}

// One solve and what it should book. Each case starts at level 3 with 1000 in the bank, so
// level_after is 3 or 4, and bank_added is 800 (500 of game money plus a bonus of 300) or 0.
struct EndCase {
  const char* what;
  int bot_type;  // -1: hot seat of two
  int room_id;
  // Also true for the remote player in web mode: it means that the second seat solves, not the
  // first.
  bool bot_solves;
  int transitions_before, transitions_after, level_after;
  long long bank_added;  // with 500 game money
  bool win_panel;
  int rate_requests;
  std::vector<std::string> analytics;  // "category|action|label"
};

TEST(GameEnd, BooksTheSolveByModeAndSolver) {
  // A mini-boss level takes three sentences: the second solve moves the transitions from 1 to 2
  // and stays on level 3, the third sets them back to 0 and opens level 4. The analytics name the
  // level just finished, so they say 3 although the saved level is already 4.
  const std::vector<EndCase> cases = {
      {"normal level won",
       1,
       -1,
       false,
       0,
       0,
       4,
       800,
       true,
       1,
       {"Ukonczenie poziomu|Swiat_1|Poziom_3"}},
      {"mini-boss level, second sentence", 2, -1, false, 1, 2, 3, 800, true, 1, {}},
      {"mini-boss level, third sentence",
       2,
       -1,
       false,
       2,
       0,
       4,
       800,
       true,
       1,
       {"Ukonczenie poziomu|Swiat_1|Poziom_3"}},
      {"a bot solves", 3, -1, true, 1, 1, 3, 0, false, 0, {"Wygrana bota|Swiat_1|Poziom_3"}},
      {"hot seat", -1, -1, false, 1, 1, 3, 0, true, 1, {}},
      {"web mode, this device", -1, 9, false, 1, 1, 3, 800, true, 1, {}},
      {"web mode, a remote player", -1, 9, true, 1, 1, 3, 0, true, 1, {}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoomSetup setup;
    setup.os = "android";  // analytics go out on phones only
    setup.bot_type = c.bot_type;
    setup.room_id = c.room_id;
    if (c.bot_type == -1) setup.players = SeatEntries(2);
    setup.player_name = "GRACZ 1";
    Room room(setup);
    int& rate_requests = Provide<RecordingMenus>(room.game(), &Game::SetMenus).rate_requests;
    UserPreferences& prefs = room.game().userPreferences();
    prefs.currentLevelId = 3;
    prefs.currentLevelTransitions = c.transitions_before;
    prefs.playerMoney = 1000;
    // Drops whatever was recorded while the room opened, so that the comparison below sees only
    // the events of the solve.
    room.game().platform->scripted().analytics->events.clear();

    Game_Controller& ctl = room.ctl();
    if (c.bot_solves) {
      ctl.StartNextTurn();
      room.on_turn().StopTurn();  // the test acts for the bot
      // Holds for the remote player of the web case as well: that seat is also marked as a bot.
      ASSERT_EQ(room.on_turn().isBot, 1);
    }
    // Taken after the turn may have moved on, so the money goes to the seat that solves.
    Player& solver = room.on_turn();
    solver.currentMoney = 500;
    if (c.bot_solves)
      room.board().MarkAllGuessed();
    else
      TypeSolution(room.board());
    room.Report(SeatActionState::SolutionSubmitted, 1);

    EXPECT_EQ(ctl.game_finished, 1);
    EXPECT_EQ(room.game().globals.SaveUserProgress, 1);
    for (const auto& h : ctl.players) EXPECT_EQ(h.get()->isYourTurn, 0);
    EXPECT_EQ(prefs.currentLevelTransitions, c.transitions_after);
    EXPECT_EQ(prefs.currentLevelId, c.level_after);
    EXPECT_EQ(prefs.playerMoney, 1000 + c.bank_added);
    EXPECT_EQ(rate_requests, c.rate_requests);
    std::vector<std::string> sent;
    for (const auto& e : room.game().platform->scripted().analytics->events)
      sent.push_back(e.category + "|" + e.action + "|" + e.label);
    EXPECT_EQ(sent, c.analytics);
    EXPECT_EQ(room.t->CountOf<Win_Panel>(), c.win_panel ? 1 : 0);
    // A remote player's solve in web mode brings the win panel, so the lose panel is expected only
    // in games with bots. It comes exactly one second after the solve: not yet at 59 frames, there
    // at 60.
    if (c.bot_type != -1 && c.bot_solves) {
      room.t->Frame(59);
      EXPECT_EQ(room.t->CountOf<Lose_Panel>(), 0);
      room.t->Frame(1);
      EXPECT_EQ(room.t->CountOf<Lose_Panel>(), 1);
    }
    // A second check after the solve books nothing again.
    ctl.CheckSentenceSolved();
    EXPECT_EQ(prefs.playerMoney, 1000 + c.bank_added);
    EXPECT_EQ(rate_requests, c.rate_requests);
  }
}

TEST(GameEnd, ListenersRunInOrderAndOnesThatWentAreSkipped) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  Scene& scene = room.t->game().engine.scene();
  std::vector<int> called;
  std::vector<Object*> listeners;
  for (int i = 0; i < 3; ++i) {
    Object* o = scene.Create<GameObject>();
    // Each listener is registered together with an object that owns it, and i is captured by value
    // so that each call records its own number.
    room.ctl().RegisterEventReceiver(*o, [&called, i] { called.push_back(i); });
    listeners.push_back(o);
  }
  // The middle owner goes before the game ends, so its callback must be skipped without upsetting
  // the order of the others: 0, then 2.
  listeners[1]->Destroy();
  TypeSolution(room.board());
  room.Report(SeatActionState::SolutionSubmitted, 1);
  EXPECT_EQ(called, (std::vector<int>{0, 2}));
}

TEST(GameEnd, LastConsonantWinsForWhoeverPickedIt) {
  RoomSetup setup;
  setup.sentence = "KOT";
  setup.players = SeatEntries(2);
  Room room(setup);
  // With the O shown, K and T are the hidden consonants. K leaves one, so the game goes on; T is
  // the last, and the game ends without a submitted solution. Hits keep the turn, so all these
  // reports come from the same seat.
  room.Report(SeatActionState::VowelPicked, "O");
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 100));
  room.Report(SeatActionState::ConsonantPicked, "K");
  EXPECT_EQ(room.ctl().game_finished, 0);
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 100));
  room.Report(SeatActionState::ConsonantPicked, "T");
  EXPECT_EQ(room.ctl().game_finished, 1);
  EXPECT_EQ(room.t->CountOf<Win_Panel>(), 1);
}

// Waits for the wheel to take a finger and flicks it to the left.
void FlickWheel(Room& room) {
  Wheel* w = room.ctl().wheel.get();
  room.t->RunUntil([&] { return w->waiting_for_finger(); }, 200);
  room.t->Press(500, 900);
  room.t->Move(400, 900);
  room.t->Release(300, 900);
}

TEST(DeferredReports, ATurnThatPassedDropsTheWheelsPendingReport) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  room.Report(SeatActionState::SpinRequested);
  ASSERT_TRUE(room.t->game().engine.scene().Exists<Wheel>());
  FlickWheel(room);
  // The first seat spun, but the second now holds the turn when the wheel goes away. Had the
  // pending report still gone out, it would have changed the second seat's state, set a prize or
  // marked the first seat as having spun; the checks below cover each of these.
  room.ctl().StartNextTurn();  // the turn timer ran out meanwhile
  room.ctl().wheel.get()->HideWheel();
  room.t->Frame(2 * 60);
  EXPECT_FALSE(room.t->game().engine.scene().Exists<Wheel>());
  EXPECT_EQ(room.ctl().turn, 1);
  EXPECT_EQ(room.seat(1).state, SeatActionState::TurnStarted);
  EXPECT_TRUE(room.ctl().wheel_prize.is_null());
  EXPECT_EQ(room.seat(0).spinnedWheel, 0);
}

TEST(DeferredReports, TheWheelReportsToTheSeatThatStillHoldsTheTurn) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  room.Report(SeatActionState::SpinRequested);
  FlickWheel(room);
  room.t->RunUntil([&] { return !room.t->game().engine.scene().Exists<Wheel>(); }, 1200);
  // Read from the first seat by index, not from the seat on turn, because the landed piece may
  // already have passed the turn.
  EXPECT_EQ(room.seat(0).spinnedWheel, 1);
  // The landed piece's record; a turn-ending piece has cleared the prize again by now.
  EXPECT_TRUE(room.seat(0).action_result.is_object());
}

// A whole single-player game driven by seat reports: the human misses, the bot plays its
// timed turn, the human gets the turn back and solves.
TEST(TurnCycle, SinglePlayerFromTurnStartToSolvedSentence) {
  RoomSetup setup;
  setup.sentence = "ALA MA#KOTA I PSA";
  setup.bot_type = 3;  // one bot
  Room room(setup);
  Game_Controller& ctl = room.ctl();
  Player& human = room.seat(0);
  Player& bot = room.seat(1);
  ASSERT_EQ(human.state, SeatActionState::TurnStarted);
  ASSERT_EQ(human.isYourTurn, 1);

  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 300));
  room.Report(SeatActionState::ConsonantPicked, "L");
  // L stands once in the sentence, so the piece of 300 pays once.
  EXPECT_EQ(human.currentMoney, 300);
  room.Report(SeatActionState::LetterReportClosed);
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 300));
  room.Report(SeatActionState::ConsonantPicked, "Z");  // a miss passes the turn
  ASSERT_EQ(ctl.turn, 1);

  // The bot: its avatar 0.4 s in, two one-frame decisions, a piece 0.6 s later, a
  // consonant 0.4 s later, its pass 1 s later; the human's turn 1 s after that.
  const int frames = room.t->RunUntil([&] { return human.isYourTurn == 1; }, 600);
  // In frames: 0.4 s is 24, the two decisions 1 each, 0.6 s is 36, 0.4 s is 24 and the two waits
  // of 1 s are 60 each, 206 in all. The count is exact, so a change to any of the bot's delays
  // fails here.
  EXPECT_EQ(frames, 24 + 1 + 1 + 36 + 24 + 60 + 60);
  EXPECT_GT(bot.currentMoney, 0);
  EXPECT_EQ(bot.state, SeatActionState::Stopped);

  // Fills in whatever the human's L and the bot's consonant have left hidden.
  TypeSolution(room.board());
  room.Report(SeatActionState::SolutionSubmitted, 1);
  EXPECT_EQ(ctl.game_finished, 1);
  // The 300 earned with L outlast the miss and go to the bank with the bonus of 300.
  EXPECT_EQ(room.game().userPreferences().playerMoney, 300 + 300);
  EXPECT_EQ(room.t->CountOf<Win_Panel>(), 1);
}

}  // namespace
}  // namespace zel::test
