#include <gtest/gtest.h>

#include "BotRoomFixture.h"
#include "GameRoomFixture.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/Action_Notification_Letter.h"
#include "game/Action_Notification_Player.h"
#include "game/Action_Notification_Wheel_Piece.h"
#include "game/Lose_Panel.h"
#include "game/Start_Button.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"

namespace zel::test {
namespace {

void TypeSolution(SentencePanel& b) {
  for (SentenceSlot* c : b.Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
}

bool Shot(TestGame& t, const std::string& name) {
  return t.Screenshot(name) && std::filesystem::exists(ScreensDir() / (name + ".png"));
}

// What the region of an object shows with it and without it, in the same frame timing.
int Shows(TestGame& t, Object& o, double x1, double y1, double x2, double y2) {
  o.visible = false;
  t.Frame();
  const std::vector<Rgb> without = PixelsIn(t, x1, y1, x2, y2);
  o.visible = true;
  t.Frame();
  return MaxDistance(without, PixelsIn(t, x1, y1, x2, y2));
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
  room.t->Frame(30);
  TapOn(*room.t, room.t->Find<Pass_Button>());
  // The avatar, the piece and the letter with its count, all fully shown.
  ASSERT_GE(room.t->RunUntil(
                [&] {
                  auto* letter = room.t->Find<Action_Notification_Letter>();
                  return letter && letter->fully_shown();
                },
                300),
            0);
  room.t->Frame(20);
  EXPECT_EQ(room.t->CountOf<Action_Background_Button>(), 0);
  for (Object* note : std::vector<Object*>{room.t->Find<Action_Notification_Player>(),
                                           room.t->Find<Action_Notification_Wheel_Piece>(),
                                           room.t->Find<Action_Notification_Letter>()}) {
    ASSERT_NE(note, nullptr);
    EXPECT_GT(Shows(*room.t, *note, note->x - 30, note->y - 30, note->x + 30, note->y + 30), 100);
  }
  EXPECT_TRUE(Shot(*room.t, "bot_turn_notifications"));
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
  }
  {
    // A bot tuned to solve takes the game on its first turn.
    BotRoomSetup setup;
    setup.draw = true;
    setup.edit_data = [](const std::filesystem::path& data) {
      WriteSolvingBotType(data, BotType::Normal, 1, 1);
    };
    BotRoom room(setup);
    room.t->Frame(30);
    TapOn(*room.t, room.t->Find<Pass_Button>());
    ASSERT_GE(room.t->RunUntil([&] { return room.t->CountOf<Lose_Panel>() > 0; }, 300), 0);
    room.t->Frame(40);
    // Its ribbon stands over the board's foot, and no caption of the action panel peeks
    // out from under it.
    const View& v = room.scene().view();
    Lose_Panel* panel = room.t->Find<Lose_Panel>();
    EXPECT_GT(Shows(*room.t, *panel, v.w / 2 - 40, v.h - 520, v.w / 2 + 40, v.h - 480), 100);
    Action_Background* bar = room.t->Find<Action_Background>();
    EXPECT_LT(Shows(*room.t, *bar, v.w / 2 - 200, bar->y - 60, v.w / 2 + 200, bar->y - 2), 8);
    EXPECT_TRUE(Shot(*room.t, "lose_panel"));
  }
  {
    RoomSetup setup;
    setup.players = SeatEntries(3);
    setup.draw = true;
    Room room(setup);
    room.t->Frame(40);
    ASSERT_EQ(room.t->CountOf<Start_Button>(), 1);
    EXPECT_TRUE(Shot(*room.t, "hot_seat_hand_over"));
  }
}

}  // namespace
}  // namespace zel::test
