/*
 * Checks the notifications that show a seat's moves: which ones a move replaces, where the new one
 * stands, and how they fade over time. Most tests set up a bot room, cause a move through the
 * manager or a reported seat state, then step an exact number of frames and read the notifications
 * left in the scene. Fades run at 0.05 a frame, so 20 frames show or hide one fully, and the frame
 * counts below rest on that. Handles are kept where a notification may be gone by the time it is
 * checked.
 */
#include <gtest/gtest.h>

#include "BotRoomFixture.h"
#include "game/Action_Notification.h"
#include "game/Action_Notification_Letter.h"
#include "game/Action_Notification_Pass.h"
#include "game/Action_Notification_Player.h"
#include "game/Action_Notification_Solve.h"
#include "game/Action_Notification_Wheel_Piece.h"
#include "game/Waiting_For_Player.h"

namespace zel::test {
namespace {

// One bit per kind, so a case can name several at once. Bit k stands for old[k] in the test below,
// so the two orders must stay the same.
enum Kind { kAvatar = 1, kPiece = 2, kLetter = 4, kPass = 8, kSolve = 16 };

struct ShowCase {
  const char* what;
  int state;
  CashType piece;  // the landed piece, for WheelStopped
  int fades;       // kinds that fade out
  int created;     // the kind created, 0 for none
  double dx, dy;   // its place relative to the manager
};

// The avatar is faded only by a turn start; the other moves leave it standing. A bankrupt piece
// appears near the third place, at 594 - 57 = 537 and 188 + 41 = 229, not in the second place
// where cash and hint pieces go.
TEST(Notifications, EachMoveFadesWhatItReplacesAndShowsItselfInItsPlace) {
  const double p1x = 150, p1y = 188, p2x = 408, p2y = 220, p3x = 594, p3y = 188;
  const std::vector<ShowCase> cases = {
      {"turn start", SeatActionState::TurnStarted, CashType::Wheel_Cash,
       kAvatar | kPiece | kLetter | kPass | kSolve, kAvatar, p1x, p1y},
      {"a cash piece", SeatActionState::WheelStopped, CashType::Wheel_Cash, kLetter, kPiece, p2x,
       p2y},
      {"a hint piece", SeatActionState::WheelStopped, CashType::Wheel_Hint, kLetter, kPiece, p2x,
       p2y},
      {"a bankrupt piece", SeatActionState::WheelStopped, CashType::Wheel_Bankrupt, kLetter, kPiece,
       p3x - 57, p3y + 41},
      {"a vowel", SeatActionState::VowelPicked, CashType::Wheel_Cash, kPiece | kLetter, kLetter,
       p3x, p3y},
      {"a consonant", SeatActionState::ConsonantPicked, CashType::Wheel_Cash, kLetter, kLetter, p3x,
       p3y},
      {"a pass", SeatActionState::TurnPassed, CashType::Wheel_Cash,
       kPiece | kLetter | kPass | kSolve, kPass, p3x, p3y},
      {"a solution", SeatActionState::SolutionSubmitted, CashType::Wheel_Cash, kPiece | kLetter,
       kSolve, p3x, p3y},
      {"a spin request shows nothing", SeatActionState::SpinRequested, CashType::Wheel_Cash, 0, 0,
       0, 0},
  };
  BotRoomSetup setup;
  setup.bot_type = BotType::Boss;
  BotRoom room(setup);
  Scene& s = room.scene();
  room.ctl().StartNextTurn();
  Bot& bot = room.bot(1);
  // From here the states come from the table, not from the bot's own play.
  bot.StopTurn();
  Action_Notification& manager = *room.ctl().actionNotification.get();
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left; otherwise the counts of 5 and 6 below would be off.
    manager.RemoveAll();
    room.t->Frame();
    // One notification of each kind, fully shown.
    Handle<Action_Notification_Base> old[5] = {s.CreateAt<Action_Notification_Player>(0, 0),
                                               s.CreateAt<Action_Notification_Wheel_Piece>(0, 0),
                                               s.CreateAt<Action_Notification_Letter>(0, 0),
                                               s.CreateAt<Action_Notification_Pass>(0, 0),
                                               s.CreateAt<Action_Notification_Solve>(0, 0)};
    room.t->Frame(20);
    room.ctl().wheel_prize = Record{{"type", 1}, {"cash_type", static_cast<int>(c.piece)}};
    bot.state = c.state;
    // No frame runs between this call and the checks, so the faded notifications still exist and
    // the new one still has alpha 0.
    manager.ShowSeatAction(bot);

    for (int k = 0; k < 5; ++k) {
      ASSERT_NE(old[k].get(), nullptr);
      EXPECT_EQ(old[k].get()->fade_out_asked(), (c.fades & (1 << k)) != 0) << "kind " << k;
    }
    EXPECT_EQ(s.Count<Action_Notification_Base>(), c.created ? 6 : 5);
    if (!c.created) continue;
    // The new notification is the one that none of the five handles points to.
    Action_Notification_Base* made = nullptr;
    for (Action_Notification_Base* n : s.All<Action_Notification_Base>()) {
      bool is_old = false;
      for (const auto& h : old) is_old = is_old || h.get() == n;
      if (!is_old) made = n;
    }
    ASSERT_NE(made, nullptr);
    const bool right_kind =
        (c.created == kAvatar && dynamic_cast<Action_Notification_Player*>(made)) ||
        (c.created == kPiece && dynamic_cast<Action_Notification_Wheel_Piece*>(made)) ||
        (c.created == kLetter && dynamic_cast<Action_Notification_Letter*>(made)) ||
        (c.created == kPass && dynamic_cast<Action_Notification_Pass*>(made)) ||
        (c.created == kSolve && dynamic_cast<Action_Notification_Solve*>(made));
    EXPECT_TRUE(right_kind);
    EXPECT_FALSE(made->fade_out_asked());
    EXPECT_EQ(made->alpha, 0);
    EXPECT_EQ(made->x, manager.x + c.dx);
    EXPECT_EQ(made->y, manager.y + c.dy);
  }
}

TEST(Notifications, FadeInThreePerSecondAndAFadeOutAskedEarlyWaitsForIt) {
  BotRoom room(BotRoomSetup{});
  auto* n = room.scene().CreateAt<Action_Notification_Pass>(0, 0);
  // The last frame destroys the notification, so its end is checked through the handle and not
  // through n.
  Handle<Action_Notification_Base> h(n);
  room.t->Frame(10);
  EXPECT_DOUBLE_EQ(n->alpha, 0.5);
  // Asked at alpha 0.5, the fade-out starts only after 10 more frames have brought alpha to 1. It
  // then takes 20 frames: 0.5 after 10, 0.05 after 19, gone after 20.
  n->FadeOut();
  room.t->Frame(10);
  EXPECT_EQ(n->alpha, 1);  // the fade-in ends first
  room.t->Frame(10);
  EXPECT_DOUBLE_EQ(n->alpha, 0.5);
  room.t->Frame(9);
  ASSERT_NE(h.get(), nullptr);
  room.t->Frame(1);
  EXPECT_EQ(h.get(), nullptr);
}

TEST(Notifications, AWrongSolutionGetsItsMarkOnceFullyShown) {
  for (int right : {0, 1}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    BotRoomSetup setup;
    setup.bot_type = BotType::Boss;
    BotRoom room(setup);
    room.ctl().StartNextTurn();
    room.bot(1).StopTurn();
    // Set before the notification is created, since this result decides whether the mark comes.
    room.bot(1).action_result = right;
    auto* n = room.scene().CreateAt<Action_Notification_Solve>(0, 0);
    room.t->Frame(20);
    EXPECT_EQ(n->overlay_wrong, 0);
    room.t->Frame(10);
    // The mark starts once the fade-in ends and grows by about 0.05 a frame, so the tolerance of
    // 0.06 leaves room for one frame either way.
    EXPECT_NEAR(n->overlay_wrong, right ? 0 : 0.5, 0.06);
    room.t->Frame(20);
    EXPECT_EQ(n->overlay_wrong, right ? 0 : 1);
    int miss_sounds = 0;
    for (const auto& [name, loop] : room.t->game().audio.started())
      miss_sounds += name == Action_Notification_Solve::kWrongSound;
    EXPECT_EQ(miss_sounds, right ? 0 : 1) << "heard once, as the mark comes";
  }
}

TEST(Notifications, WaitingDotsLightOneAfterAnotherThenDarkenTogether) {
  BotRoom room(BotRoomSetup{});
  Action_Notification& manager = *room.ctl().actionNotification.get();
  manager.ShowWaitingForFriend();
  manager.ShowWaitingForFriend();  // one at a time
  ASSERT_EQ(room.t->CountOf<Waiting_For_Player>(), 1);
  Waiting_For_Player* w = room.t->Find<Waiting_For_Player>();
  EXPECT_EQ(w->x, room.scene().view().w / 2);
  EXPECT_EQ(w->y, manager.y + 200);
  room.t->Frame(20);  // fully shown
  // Each dot takes 20 frames to light, and the next one starts only when it is done: after 20 the
  // second is still dark, after 40 more all three are lit.
  room.t->Frame(20);
  EXPECT_EQ(w->dots[0], 1);
  EXPECT_EQ(w->dots[1], 0);
  room.t->Frame(40);
  EXPECT_EQ(w->dots[1], 1);
  EXPECT_EQ(w->dots[2], 1);
  room.t->Frame(12);
  EXPECT_LT(w->dots[0], 1);
  EXPECT_EQ(w->dots[0], w->dots[1]);
  EXPECT_EQ(w->dots[1], w->dots[2]);
  room.t->Frame(20);
  // While darkening, the three dots stay equal, so a lit first dot beside a dark second one can
  // only belong to the next cycle.
  EXPECT_GT(w->dots[0], 0);  // a new cycle began
  EXPECT_EQ(w->dots[1], 0);
}

TEST(Notifications, AMissedVowelShowsTheMissAndTheNextTurnFadesBoth) {
  BotRoomSetup setup;
  setup.bot_type = BotType::Boss;
  setup.sentences = {"KOT MA PSA"};
  BotRoom room(setup);
  Bot& bot = room.bot(1);
  // The bot has exactly the price of one vowel, is sure to buy, and is sure to pick one that the
  // sentence lacks, so the count shown must be 0.
  bot.currentMoney = room.ctl().vowel_price;
  bot.chance_to_buy_vowels = 1;
  bot.chance_to_get_correct_vowel = 0;
  room.Report(SeatActionState::TurnPassed);
  room.t->Frame(24);
  ASSERT_EQ(room.t->CountOf<Action_Notification_Player>(), 1);
  room.t->Frame(1 + 36);  // the decision, then the vowel
  const Action_Notification_Letter* letter = room.t->Find<Action_Notification_Letter>();
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->count, 0);
  EXPECT_EQ(bot.state, SeatActionState::Stopped);
  // The avatar stays for the whole turn; the next turn's start fades both.
  room.t->Frame(59);
  EXPECT_FALSE(room.t->Find<Action_Notification_Player>()->fade_out_asked());
  room.t->Frame(1);
  ASSERT_EQ(room.ctl().turn, 0);
  EXPECT_TRUE(room.t->Find<Action_Notification_Player>()->fade_out_asked());
  EXPECT_TRUE(room.t->Find<Action_Notification_Letter>()->fade_out_asked());
  room.t->Frame(20);
  // Both were fully shown, so 20 frames remove them. A count of 0 also means that no notification
  // for seat 0's turn is left on screen.
  EXPECT_EQ(room.t->CountOf<Action_Notification_Base>(), 0);
}

TEST(Notifications, ALetterShowsTheCountFoundWhenItWasNamed) {
  BotRoomSetup setup;
  setup.bot_type = BotType::Boss;
  setup.sentences = {"KOT I KURA#PRZY KRATCE"};
  BotRoom room(setup);
  Bot& bot = room.bot(1);
  bot.chance_get_correct_letter = 1;
  // The bot has to spin and name a consonant here, so its solving ratios are emptied, and its
  // wheel is cut down to a single cash piece, the last one in the list.
  bot.bot_guessed_sentence_ratio_array.clear();
  Record cash;
  for (const Record& p : bot.bot_wheel_values)
    if (CashTypeOf(p) == CashType::Wheel_Cash) cash = p;
  bot.bot_wheel_values = {cash};
  room.Report(SeatActionState::TurnPassed);
  room.t->Frame(24 + 1 + 1 + 36);
  const Action_Notification_Wheel_Piece* piece = room.t->Find<Action_Notification_Wheel_Piece>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->piece, cash);
  room.t->Frame(24);
  const Action_Notification_Letter* letter = room.t->Find<Action_Notification_Letter>();
  ASSERT_NE(letter, nullptr);
  int cells = 0;
  // The bot chooses the letter, so the expected count is taken from the board: K, for example,
  // stands in three cells. The check for more than 0 keeps a missed letter from passing as 0 equal
  // to 0.
  for (SentenceSlot* c : room.board().Cells()) cells += c->character == letter->letter;
  EXPECT_GT(cells, 0) << letter->letter;
  EXPECT_EQ(letter->count, cells) << letter->letter;
}

}  // namespace
}  // namespace zel::test
