#include <gtest/gtest.h>

#include "GameRoomFixture.h"

namespace zel::test {
namespace {

TEST(GameRoomScreens, TurnStartToPng) {
  RoomSetup setup;
  setup.sentence = "KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE";
  setup.hint = "PRZYSŁOWIE";
  setup.bot_type = 1;
  setup.draw = true;
  Room room(setup);
  room.t->Frame(60);  // the entry fade has cleared and the seat on turn has grown
  room.board().letterToUncover = "A";
  room.board().UncoverLetter();
  room.t->Frame(160);
  ASSERT_TRUE(room.t->Screenshot("game_room_turn"));
  EXPECT_TRUE(std::filesystem::exists(ScreensDir() / "game_room_turn.png"));
}

}  // namespace
}  // namespace zel::test
