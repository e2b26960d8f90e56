#include <gtest/gtest.h>

#include "BotRoomFixture.h"
#include "GameRoomFixture.h"
#include "ScreenChecks.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification.h"
#include "game/Action_Notification_Player.h"
#include "game/Action_Notification_Solve.h"
#include "game/Lose_Panel.h"
#include "game/Start_Button.h"
#include "game/Win_Panel.h"

namespace zel::test {
namespace {

void TypeSolution(SentencePanel& b) {
  for (SentenceSlot* c : b.Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
}

// The human's action buttons lie over the notifications' places; on a bot's turn they are
// gone once they have faded, which this room does not wait for.
void ClearHumanButtons(BotRoom& room) {
  for (Action_Background_Button* b : room.scene().All<Action_Background_Button>()) b->Destroy();
  room.t->Frame();
}

// An end panel: its ribbon in its colour with the white title, and a figure at each bottom
// corner.
void ExpectEndPanelShows(const ScreenImage& shot, const View& v, Rgb ribbon, int tolerance) {
  const double w = v.w, h = v.y + v.h;
  EXPECT_GT(shot.ShareLike(w / 2 - 250, h - 540, w / 2 + 250, h - 460, ribbon, tolerance), 0.2);
  EXPECT_GT(shot.ShareLike(w / 2 - 250, h - 540, w / 2 + 250, h - 460, Rgb{255, 255, 255}, 30), 0.1)
      << "the title";
  EXPECT_GE(shot.Colours(0, h - 300, 200, h), 8) << "the figure at the left";
  EXPECT_GE(shot.Colours(w - 200, h - 300, w, h), 8) << "the figure at the right";
}

bool Shot(TestGame& t, const std::string& name) {
  return t.Screenshot(name) && std::filesystem::exists(ScreensDir() / (name + ".png"));
}

TEST(BotScreens, ABotTurnWithItsNotificationsToPng) {
  BotRoomSetup setup;
  setup.sentences = {"KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE"};
  setup.draw = true;
  BotRoom room(setup);
  Bot& bot = room.bot(1);
  bot.chance_get_correct_letter = 1;
  bot.bot_guessed_sentence_ratio_array.clear();
  Record cash;
  for (const Record& p : bot.bot_wheel_values)
    if (CashTypeOf(p) == CashType::Wheel_Cash) cash = p;
  bot.bot_wheel_values = {cash};
  room.Report(SeatActionState::TurnPassed);
  // The avatar, the piece and the letter with its count, all fully shown.
  room.t->Frame(24 + 1 + 1 + 36 + 24 + 20);
  ClearHumanButtons(room);
  EXPECT_TRUE(Shot(*room.t, "bot_turn_notifications"));
  const ScreenImage shot = room.t->Grab();
  const Action_Notification& n = *room.ctl().actionNotification.get();
  const double x1 = n.x + n.place1_x, y1 = n.y + n.place1_y;
  EXPECT_GE(shot.Colours(x1 - 60, y1 - 60, x1 + 60, y1 + 60), 8) << "the bot's portrait";
  // The portrait shows as a disc inside its ring: the corners of its square art, beyond the
  // ring, show the panel behind, as far out from the ring does.
  const Rgb behind = shot.At(x1 - 95, y1);
  for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
    EXPECT_LT(shot.ShareUnlike(x1 + dx * 54, y1 + dy * 54, x1 + dx * 58, y1 + dy * 58, behind, 40),
              0.2)
        << "the corner " << dx << ", " << dy;
  const double x3 = n.x + n.place3_x, y3 = n.y + n.place3_y;
  EXPECT_GT(InkInMiddle(shot, x3 - 60, y3 - 70, 120, 140), 0.1) << "the letter on its card";
}

// A bot's pass and its wrong solution each show their medallion where the letter stood;
// the wrong one then turns into the red mark.
TEST(BotScreens, APassAndAWrongSolutionShowTheirMarks) {
  BotRoomSetup setup;
  setup.draw = true;
  BotRoom room(setup);
  room.t->Frame(30);
  // The human passes; the bot's turn starts and the human's buttons fade away. The bot is
  // held, and its moves are shown as the game would show them.
  room.Report(SeatActionState::TurnPassed);
  Bot& bot = room.bot(1);
  ASSERT_GE(
      room.t->RunUntil([&] { return room.t->CountOf<Action_Notification_Player>() > 0; }, 120), 0);
  ASSERT_EQ(&room.on_turn(), &bot);
  bot.StopTurn();
  room.t->Frame(40);
  ClearHumanButtons(room);
  Action_Notification& n = *room.ctl().actionNotification.get();
  const double x3 = n.x + n.place3_x, y3 = n.y + n.place3_y;
  struct Case {
    int state;
    const char* shot;
    Rgb colour;  // the face of what must show
  };
  for (const Case& c :
       {Case{SeatActionState::TurnPassed, "bot_pass", Rgb{74, 147, 242}},
        Case{SeatActionState::SolutionSubmitted, "bot_wrong_solution", Rgb{224, 59, 59}}}) {
    SCOPED_TRACE(c.shot);
    bot.state = c.state;
    bot.action_result = 0;
    n.ShowSeatAction(bot);
    room.t->Frame(60);  // the medallion, then the wrong mark, fully shown
    EXPECT_TRUE(Shot(*room.t, c.shot));
    const ScreenImage shot = room.t->Grab();
    EXPECT_GT(shot.ShareLike(x3 - 40, y3 - 40, x3 + 40, y3 + 40, c.colour, 45), 0.25);
    EXPECT_GT(InkInMiddle(shot, x3 - 45, y3 - 45, 90, 90), 0.1) << "its white mark";
  }
  EXPECT_EQ(room.t->CountOf<Action_Notification_Solve>(), 1);
}

TEST(BotScreens, WinLoseAndHandOverToPng) {
  {
    BotRoomSetup setup;
    setup.draw = true;
    BotRoom room(setup);
    room.t->Frame(30);
    room.seat(0).currentMoney = 800;
    TypeSolution(room.board());
    room.Report(SeatActionState::SolutionSubmitted, 1);
    room.t->Frame(60 + 24);  // faded in, the money at its largest
    EXPECT_TRUE(Shot(*room.t, "win_panel"));
    // The orange ribbon with its white title, the money won, the figures at the corners.
    const ScreenImage shot = room.t->Grab();
    const View& v = room.scene().view();
    ExpectEndPanelShows(shot, v, Rgb{240, 120, 20}, 60);
    EXPECT_GT(InkInMiddle(shot, v.w / 2 - 150, v.y + v.h - 318, 300, 60), 0.1) << "the money won";
    // The money, in gold, stands on the bottom panel's face below its rim.
    const SpriteInfo* panel = room.game().assets.Sprite(Win_Panel::kBackBottomSprite);
    ASSERT_NE(panel, nullptr);
    const double h = v.y + v.h, panel_top = h - panel->height / 2;
    const std::optional<Box> money =
        shot.BoxOf(0, panel_top - 100, v.w, h - 200, Rgb{247, 188, 29}, 20);
    ASSERT_TRUE(money);
    EXPECT_GT(money->y1, panel_top + 30) << "the rim is " << panel_top;
    EXPECT_GT(money->x2 - money->x1, 150);
  }
  {
    BotRoomSetup setup;
    setup.draw = true;
    BotRoom room(setup);
    room.t->Frame(30);
    room.ctl().ShowLosePanel();
    room.t->Frame(40);
    EXPECT_TRUE(Shot(*room.t, "lose_panel"));
    // The grey ribbon with its white title and the shrugging figures at the corners.
    ExpectEndPanelShows(room.t->Grab(), room.scene().view(), Rgb{122, 136, 168}, 40);
  }
  {
    RoomSetup setup;
    setup.players = SeatEntries(3);
    setup.draw = true;
    Room room(setup);
    room.t->Frame(40);
    ASSERT_EQ(room.t->CountOf<Start_Button>(), 1);
    EXPECT_TRUE(Shot(*room.t, "hot_seat_hand_over"));
    ExpectHandOverShows(room.t->Grab(), *room.t->Find<Start_Button>(),
                        room.t->game().engine.scene().view());
  }
}

}  // namespace
}  // namespace zel::test
