#include <gtest/gtest.h>

#include <functional>

#include "MapHarness.h"
#include "PlayLevel.h"
#include "core/SceneArtWarmer.h"
#include "core/SceneCovers.h"
#include "core/WorldHelpers.h"
#include "game/ActionButtons.h"
#include "game/LevelBackButton.h"
#include "game/Wheel.h"

namespace zel::test {
namespace {

// Start-up on a drawn desktop run, up to the first map taking input. No server answers
// here, so the progress uploads are only counted: sent, a won level's would raise the
// connection popup over the map.
void StartToTheMap(TestGame& t, int& uploads) {
  CountUploads(t.game(), uploads);
  t.game().userPreferences().user_gender = 1;  // no profile chooser over the map
  t.globals().PlayNewWorldAnimation = 0;
  ASSERT_GE(t.RunUntilScene("world_1"), 0);
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
}

// Once start-up is done, no scene change and nothing the room shows makes art again: not
// the board, the hints and the win panel of a won level, not the turning wheel, and not the
// map either way.
TEST(WarmArt, NothingIsMadeAgainOverMapRoomMapOnceStartUpIsDone) {
  TestGame t(MapOptions("pl", true));
  int uploads = 0;
  ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, uploads));
  const Assets& assets = t.game().assets;
  const int made = assets.rasterised();
  ASSERT_GT(made, 0);

  ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
  EXPECT_EQ(assets.rasterised(), made) << "the won level or the way back made art";

  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  Level_Button* level = ActiveButton(t);
  ASSERT_NE(level, nullptr);
  t.Tap(level->x, level->y);
  ASSERT_GE(t.RunUntilScene("Level", 120), 0);
  Spin_Button* spin = nullptr;
  ASSERT_GE(t.RunUntil([&] { return (spin = t.Find<Spin_Button>()) && spin->faded_in(); }, 300), 0);
  t.Tap(spin->x + spin->width() / 2, spin->y + spin->height() / 2);
  Wheel* wheel = t.Find<Game_Controller>()->wheel.get();
  ASSERT_GE(t.RunUntil([&] { return wheel->waiting_for_finger(); }, 200), 0);
  t.Press(520, 900);
  for (double x : {460.0, 400.0, 330.0, 260.0}) t.Move(x, 900);
  t.Release(260, 900);
  ASSERT_TRUE(wheel->spinning);
  ASSERT_GE(t.RunUntil([&] { return !wheel->active(); }, 1200), 0);
  EXPECT_EQ(assets.rasterised(), made) << "the wheel made art";

  auto* back = t.Find<LevelBackButton>();
  ASSERT_NE(back, nullptr);
  t.Tap(back->x + 40, back->y + 40);
  ASSERT_GE(t.RunUntilScene("world_1", 120), 0);
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  EXPECT_EQ(assets.rasterised(), made);
}

// Runs frames until pred holds: the art made in frames that began or ended with a scene
// cover up, which is when a scene changes.
int ArtMadeUnderCovers(TestGame& t, const std::function<bool()>& pred) {
  const Assets& assets = t.game().assets;
  int made = 0;
  for (int i = 0; i < 900 && !pred(); ++i) {
    const bool covered = t.game().engine.scene().Exists<SceneCover>();
    const int before = assets.rasterised();
    t.Frame();
    if (covered || t.game().engine.scene().Exists<SceneCover>())
      made += assets.rasterised() - before;
  }
  EXPECT_TRUE(pred());
  return made;
}

// Goes to a world's map and runs until its warmer is done.
int ArtMadeUnderCoversEntering(TestGame& t, int world) {
  t.game().userPreferences().currentWorld = world;
  t.game().userPreferences().currentLevelId = 0;
  t.game().engine.GotoScene(GetRoomForCurrentWorld(world));
  t.Frame();
  return ArtMadeUnderCovers(t, [&] { return t.CountOf<SceneArtWarmer>() == 0; });
}

// Start-up warms the saved world's map and the next; on each map the one after it is made
// in the background, so moving on never meets a cold map, and what only a map left behind
// used is let go.
TEST(WarmArt, EachMapWarmsTheNextWorldsMapAndLetsTheOneBehindGo) {
  TestGame t(MapOptions("pl", true));
  int uploads = 0;
  ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, uploads));
  const Assets& assets = t.game().assets;
  const int at_start = assets.rasterised();

  EXPECT_EQ(ArtMadeUnderCoversEntering(t, 2), 0);
  EXPECT_GT(assets.rasterised(), at_start) << "world 3's map was not made ahead";
  EXPECT_EQ(ArtMadeUnderCoversEntering(t, 3), 0);
  const int on_world_3 = assets.rasterised();
  // World 1's ground went when world 3 was reached.
  EXPECT_GT(ArtMadeUnderCoversEntering(t, 1), 0);
  EXPECT_GT(assets.rasterised(), on_world_3);
}

}  // namespace
}  // namespace zel::test
