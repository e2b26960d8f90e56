#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "ScreenChecks.h"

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
  int uncovered = 0;
  for (SentenceSlot* c : room.board().Cells()) uncovered += !c->hidden();
  ASSERT_EQ(uncovered, 4) << "the four cells of A";
  ExpectBoardShows(room.t->Grab(), room.board());
}

}  // namespace
}  // namespace zel::test
