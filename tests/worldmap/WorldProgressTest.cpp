/*
 * Drives a whole game frame by frame through a headless harness and checks what happens when the
 * player's progress moves from one world map to the next. The tests plant a state in the user
 * preferences and globals, enter a world scene, then read back scene objects, saved progress and
 * the log of started sounds. Preferences and flags must be set before the scene is entered,
 * because the expected results depend on what the map finds there. Timed checks count frames, with
 * 15 frames making a quarter second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MapHarness.h"
#include "core/Globals.h"
#include "core/MapScenery.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "engine/Constants.h"
#include "engine/SceneLayout.h"
#include "worldmap/Level_Button.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {

namespace {
// Counts matching entries in the audio log, so a sound started twice gives 2 and one never started
// gives 0.
int TimesStarted(TestGame& t, const std::string& sound) {
  const auto& s = t.game().audio.started();
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [&](auto& e) { return e.first == sound; }));
}
}  // namespace

TEST(WorldProgress, AFinishedWorldIsSavedAtOnceAndOpensTheNextWithTheNewWorldAnimation) {
  ScratchDir files;
  auto options = MapOptions();
  options.files_dir = files.path();
  TestGame t(options);
  int uploads = 0;
  CountUploads(t.game(), uploads);
  t.globals().SaveUserProgress = 1;
  // A reference, so the checks after the frame read the live values the map has changed, not the
  // ones set here.
  UserPreferences& p = t.game().userPreferences();
  p.currentWorld = 1;
  p.currentLevelId = 15;  // every one of the 15 levels won
  p.user_gender = 1;
  t.globals().PlayNewWorldAnimation = 0;
  t.game().engine.GotoScene("world_1");
  t.Frame();
  ASSERT_EQ(t.SceneName(), "world_1");
  // The progress went up on entry.
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(t.globals().SaveUserProgress, 0);

  auto* c = t.Find<World_Room_Controller>();
  EXPECT_EQ(c->exit_animation, 1);
  // The buttons still show world 1 as finished although the preferences already point to level 0
  // of world 2.
  for (Level_Button* b : t.game().engine.scene().All<Level_Button>()) EXPECT_EQ(b->isFinished, 1);
  EXPECT_EQ(p.currentWorld, 2);
  EXPECT_EQ(p.currentLevelId, 0);
  {  // A run killed now still finds the new world saved.
    auto again = MapOptions();
    again.files_dir = files.path();
    // The first game is still running here, so the new world must already be in the shared folder
    // without help from its shutdown.
    TestGame restarted(again);
    EXPECT_EQ(restarted.game().userPreferences().currentWorld, 2);
    EXPECT_EQ(restarted.game().userPreferences().currentLevelId, 0);
  }
  EXPECT_EQ(MainMenuControllEnable(t.game()), 0);

  // One second of the finished map, then the cover, then the new world.
  t.Frame(SecondsToFrames(1) - 1);
  // Checked one frame before and on the full second, which pins the start of the cover to an exact
  // frame.
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  t.Frame();
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 1);
  EXPECT_EQ(t.globals().PlayNewWorldAnimation, 1);
  EXPECT_EQ(t.RunUntilScene("world_2", 60), LeaveRoomAnimation::LeaveFrames());
  EXPECT_EQ(t.CountOf<New_World_Animation>(), 1);
  // The flag raised with the cover is used up by the new map, so one finished world gives one
  // animation.
  EXPECT_EQ(t.globals().PlayNewWorldAnimation, 0);
  EXPECT_EQ(TimesStarted(t, "NewWorldSound"), 1);
  EXPECT_EQ(ButtonsInOrder(t)[0]->isActive, 1);
}

TEST(WorldProgress, TheLastWorldStaysWithEveryLevelFinishedAndSaysNewWorldsComeSoon) {
  TestGame t(MapOptions());
  ASSERT_EQ(t.globals().allWorldsNumber, 21);
  EnterWorld(t, 21, 99);
  auto* c = t.Find<World_Room_Controller>();
  EXPECT_EQ(c->exit_animation, 0);
  EXPECT_EQ(c->drawy, c->topline);
  for (Level_Button* b : t.game().engine.scene().All<Level_Button>()) EXPECT_EQ(b->isFinished, 1);
  EXPECT_EQ(t.Find<World_1_Clouds>()->text, "Nowe światy wkrótce!");
  // Twice the wait after which a finished world 1 begins to leave, so an exit would have shown by
  // now.
  t.Frame(SecondsToFrames(2));
  EXPECT_EQ(t.SceneName(), "world_21");
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  EXPECT_EQ(t.game().userPreferences().currentWorld, 21);

  // World 20 is the contrast: the same cloud object promises a next world there, so the "soon"
  // text belongs to the last one.
  TestGame other(MapOptions());
  EnterWorld(other, 20, 0);
  EXPECT_EQ(other.Find<World_1_Clouds>()->text, "Kolejny świat czeka!");
}

TEST(WorldProgress, WithoutAKnownPlayerTheUploadWaitsForALaterEntry) {
  TestGame t(MapOptions());
  int uploads = 0;
  CountUploads(t.game(), uploads);
  t.globals().SaveUserProgress = 1;
  t.globals().playerName = "";
  EnterWorld(t, 1, 0);
  EXPECT_EQ(uploads, 0);
  // The request stays raised when nothing was sent, whereas a completed upload clears it, as the
  // first test shows.
  EXPECT_EQ(t.globals().SaveUserProgress, 1);
}

TEST(NewWorldAnimation, TitleThenPartingCloudsOverTwoSecondsWithTheRegionInPolish) {
  struct Row {
    std::string language;
    int world;
    std::string title, region;
    int sounds;
  };
  // World 1 shows its title without the sound, while the later worlds play it once.
  for (const Row& r : {Row{"pl", 1, "Świat 1", "Mazowsze", 0}, Row{"pl", 7, "Świat 7", "Kujawy", 1},
                       Row{"pt", 3, "", "", 1}}) {
    TestGame t(MapOptions(r.language));
    t.RunUntil([&] { return WorldOfScene(t.SceneName()) != 0; });
    t.game().userPreferences().currentWorld = r.world;
    t.game().userPreferences().user_gender = 2;  // a profile: no chooser over the map
    t.game().userPreferences().user_image = 0;
    t.globals().PlayNewWorldAnimation = 1;
    t.game().engine.GotoScene("world_" + std::to_string(r.world));
    t.Frame();
    auto* a = t.Find<New_World_Animation>();
    ASSERT_NE(a, nullptr) << r.language << r.world;
    if (!r.title.empty()) {
      EXPECT_EQ(a->world_text, r.title);
    }
    // Compares only the trailing digits, so it works in any language that puts the number last:
    // for world 7 it takes the final character.
    EXPECT_EQ(a->world_text.substr(a->world_text.size() - std::to_string(r.world).size()),
              std::to_string(r.world));
    EXPECT_EQ(a->region_name, r.region);
    EXPECT_EQ(TimesStarted(t, "NewWorldSound"), r.sounds) << r.language << r.world;

    const double v = t.game().engine.scene().view().h;
    t.Frame(15);  // a quarter second: the title half faded in, the screen still white
    EXPECT_NEAR(a->text_alpha, 0.5, 0.02);
    EXPECT_EQ(a->base_alpha, 1);
    t.Frame(30);  // three quarters: the title stands, the white fades, the clouds are closed
    EXPECT_EQ(a->text_alpha, 1);
    EXPECT_LT(a->base_alpha, 1);
    EXPECT_EQ(a->current_transition, 0);
    t.Frame(45);  // 1.5 s: halfway through the parting, the title fading with it
    // The parting is measured in view heights: half of 0.5 * v is a quarter of the view, so a view
    // 1000 high expects 250, give or take 25.
    EXPECT_NEAR(a->current_transition, 0.5 * v * 0.5, 0.5 * v * 0.05);
    EXPECT_NEAR(a->text_alpha, 1 - a->current_transition / (0.6 * v), 1e-9);
    EXPECT_EQ(MainMenuControllEnable(t.game()), 0);
    int left = t.RunUntil([&] { return t.CountOf<New_World_Animation>() == 0; }, 120);
    // The 90 frames already run plus the rest must make 2.2 seconds and 5 frames, that is 137, so
    // `left` may be 45 to 49.
    EXPECT_NEAR(90 + left, SecondsToFrames(0.5 + 0.5 + 1.2) + 5, 2);
    EXPECT_EQ(MainMenuControllEnable(t.game()), 1);
  }
}

}  // namespace zel::test
