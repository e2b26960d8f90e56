#pragma once
#include <gtest/gtest.h>

#include <string>

#include "MapHarness.h"
#include "engine/Constants.h"
#include "game/EndPanelButtons.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/Win_Panel.h"

namespace zel::test {

inline Level_Button* ActiveButton(TestGame& t) {
  for (Level_Button* b : ButtonsInOrder(t))
    if (b->isActive == 1) return b;
  return nullptr;
}

// From a world map that takes input: presses the active level, wins it in the game room by
// touches alone (hints until the sentence stands solved) and takes the win panel's button
// back to the map.
inline void WinTheActiveLevel(TestGame& t) {
  const std::string map = t.SceneName();
  Level_Button* level = ActiveButton(t);
  ASSERT_NE(level, nullptr);
  const int bot_type = level->bot_type;
  t.Tap(level->x, level->y);
  ASSERT_GE(t.RunUntilScene("Level", 120), 0);
  EXPECT_EQ(t.globals().currentBotType, bot_type);

  Game_Controller* room = t.Find<Game_Controller>();
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->SeatOnTurn(), room->Seat(0));  // the human begins
  for (int hints = 0; room->game_finished == 0; ++hints) {
    ASSERT_LT(hints, 40) << "the hints should have uncovered the sentence by now";
    Hint_Button* hint = t.Find<Hint_Button>();
    ASSERT_NE(hint, nullptr);
    ASSERT_GE(t.RunUntil([&] { return hint->faded_in(); }, 60), 0);
    t.Tap(hint->x, hint->y + Hint_Button::kHeight / 2);
    // A hint never passes the turn.
    ASSERT_EQ(room->SeatOnTurn(), room->Seat(0));
  }
  ASSERT_EQ(t.CountOf<Win_Panel>(), 1);
  EXPECT_EQ(t.globals().SaveUserProgress, 1);

  Win_Button* forward = nullptr;
  ASSERT_GE(t.RunUntil([&] { return (forward = t.Find<Win_Button>()) != nullptr; }, 300), 0);
  t.Frame(SecondsToFrames(1));  // let the panel rise
  t.Tap(forward->x, forward->y);
  ASSERT_GE(t.RunUntilScene(map, 120), 0);
}

}  // namespace zel::test
