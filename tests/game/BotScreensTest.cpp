#include <gtest/gtest.h>

#include "BotRoomFixture.h"
#include "GameRoomFixture.h"
#include "game/Lose_Panel.h"
#include "game/Start_Button.h"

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
    BotRoomSetup setup;
    setup.draw = true;
    BotRoom room(setup);
    room.t->Frame(30);
    room.ctl().ShowLosePanel();
    room.t->Frame(40);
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
