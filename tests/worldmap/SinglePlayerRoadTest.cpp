/*
 * Plays the single-player road from end to end: start-up to the world map, a won level and back,
 * then on to the next level or world. WinTheActiveLevel does the playing by touch, and each test
 * then compares the saved preferences, the map's buttons or scene and, in most cases, the upload
 * counter kept in Road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapHarness.h"
#include "PlayLevel.h"
#include "core/Language.h"
#include "core/MapScenery.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "engine/Constants.h"
#include "engine/SceneLayout.h"
#include "game/EndPanelButtons.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/SentencePanel.h"
#include "game/Win_Panel.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {
namespace {

// A desktop run that counts the progress uploads the map makes.
struct Road {
  // The constructor body runs after uploads has been set to 0, although that member is declared
  // after t.
  Road() : t(MapOptions()) { CountUploads(t.game(), uploads); }
  Game& game() { return t.game(); }
  UserPreferences& prefs() { return t.game().userPreferences(); }

  TestGame t;
  int uploads = 0;
};

TEST(SinglePlayerRoad, StartUpToTheMapAndAWonLevelOpensTheNext) {
  Road road;
  TestGame& t = road.t;
  road.prefs().user_gender = 1;  // a profile already chosen: no chooser over the map
  road.prefs().user_image = 3;
  ASSERT_GE(t.RunUntilScene("world_1"), 0);
  // Reaching the scene is not enough, since WinTheActiveLevel needs a map that already takes
  // input.
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  ASSERT_EQ(ActiveButton(t), ButtonsInOrder(t).at(0));
  EXPECT_EQ(road.uploads, 0);

  // A failed ASSERT inside the helper only returns from the helper; this macro makes it end the
  // test too.
  ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
  EXPECT_EQ(road.prefs().currentLevelId, 1);
  auto buttons = ButtonsInOrder(t);
  EXPECT_EQ(buttons[0]->isFinished, 1);
  EXPECT_EQ(buttons[0]->frame, Level_Button::kFrameFinished);
  EXPECT_EQ(buttons[1]->isActive, 1);
  EXPECT_EQ(buttons[1]->frame, Level_Button::kFrameActive);
  EXPECT_EQ(buttons[2]->frame, Level_Button::kFrameLocked);
  // The solved sentence sent the progress up as the map opened.
  EXPECT_EQ(road.uploads, 1);
  // WinTheActiveLevel saw this flag at 1 in the game room, so the map has cleared it along with
  // the upload.
  EXPECT_EQ(t.globals().SaveUserProgress, 0);

  // The map is the menu again: the next level plays the same way.
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
  EXPECT_EQ(road.prefs().currentLevelId, 2);
  EXPECT_EQ(ButtonsInOrder(t)[2]->isActive, 1);
  EXPECT_EQ(road.uploads, 2);
}

TEST(SinglePlayerRoad, WinningAWorldsLastLevelMovesOnWithTheNewWorldAnimation) {
  Road road;
  TestGame& t = road.t;
  ASSERT_GE(t.RunUntilScene("world_1"), 0);
  const int last = static_cast<int>(ButtonsInOrder(t).size()) - 1;
  // The boss needs five won games; four are behind the player.
  EnterWorld(t, 1, last, t.globals().BossNumberOfQuestions - 1);
  ASSERT_EQ(ActiveButton(t)->bot_type, 3);

  ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
  // The preferences already point at world 2 while the screen still shows world 1, so the loop
  // below checks world 1's buttons.
  EXPECT_EQ(road.prefs().currentWorld, 2);
  EXPECT_EQ(road.prefs().currentLevelId, 0);
  for (Level_Button* b : ButtonsInOrder(t)) EXPECT_EQ(b->isFinished, 1);
  EXPECT_EQ(road.uploads, 1);

  // The limit is one second, the length of the leave animation and five spare frames.
  ASSERT_GE(t.RunUntilScene("world_2", SecondsToFrames(1) + LeaveRoomAnimation::LeaveFrames() + 5),
            0);
  EXPECT_EQ(t.CountOf<New_World_Animation>(), 1);
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  EXPECT_EQ(ActiveButton(t), ButtonsInOrder(t).at(0));
}

TEST(SinglePlayerRoad, TheLastWorldStaysWhenItsLastLevelIsWonAndSaysNewWorldsComeSoon) {
  Road road;
  TestGame& t = road.t;
  const int worlds = t.globals().allWorldsNumber;
  ASSERT_GE(t.RunUntil([&] { return WorldOfScene(t.SceneName()) != 0; }), 0);
  EnterWorld(t, worlds, 0);
  const int last = static_cast<int>(ButtonsInOrder(t).size()) - 1;
  // The world is entered twice: first to count its buttons, then to stand on the last one with all
  // but one of the boss's games won.
  EnterWorld(t, worlds, last, t.globals().BossNumberOfQuestions - 1);

  ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
  for (Level_Button* b : ButtonsInOrder(t)) EXPECT_EQ(b->isFinished, 1);
  EXPECT_EQ(t.Find<World_1_Clouds>()->text, GetString(t.game(), "singleplayer_new_worlds_soon"));
  // In the test above the next world comes within about a second plus the leave animation, so two
  // seconds give an unwanted departure time to show.
  t.Frame(SecondsToFrames(2));
  EXPECT_EQ(t.SceneName(), "world_" + std::to_string(worlds));
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  EXPECT_EQ(road.prefs().currentWorld, worlds);
}

}  // namespace
}  // namespace zel::test
