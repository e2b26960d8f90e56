#include <gtest/gtest.h>

#include "MapHarness.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {

TEST(WorldScreens, MapsOfSomeWorldsAndTheNewWorldAnimation) {
  for (int world : {1, 7, 14, 21}) {
    TestGame t(MapOptions("pl", true));
    t.game().userPreferences().playerMoney = 12450;
    EnterWorld(t, world, 4, 1);
    EXPECT_TRUE(t.Screenshot("world_map_" + std::to_string(world))) << world;
    // Every level button in view shows its art over the map: the same frame drawn without
    // the buttons differs there (a drifting cloud may lie over part of one).
    const ScreenImage shot = t.Grab();
    for (Level_Button* b : ButtonsInOrder(t)) b->visible = false;
    t.Frame();
    const ScreenImage without = t.Grab();
    const View& v = t.game().engine.scene().view();
    int in_view = 0;
    for (Level_Button* b : ButtonsInOrder(t)) {
      const SpriteInfo* art = t.game().assets.Sprite(b->sprite);
      ASSERT_NE(art, nullptr) << b->sprite;
      const double x1 = b->x - art->origin_x, y1 = b->y - art->origin_y;
      if (y1 < v.y || y1 + art->height > v.y + v.h) continue;
      ++in_view;
      EXPECT_GT(shot.ShareChanged(without, x1, y1, x1 + art->width, y1 + art->height), 0.2)
          << world << ": level " << b->level_id;
    }
    EXPECT_GE(in_view, 2) << world;
  }
  TestGame t(MapOptions("pl", true));
  t.RunUntilScene("world_1");
  t.game().userPreferences().currentWorld = 7;
  t.game().userPreferences().user_gender = 2;  // a profile: the map shows without the chooser
  t.game().userPreferences().user_image = 1;
  t.globals().PlayNewWorldAnimation = 1;
  t.game().engine.GotoScene("world_7");
  t.Frame(40);
  EXPECT_TRUE(t.Screenshot("world_new_world_title"));
  const View& v = t.game().engine.scene().view();
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  constexpr Rgb kCloud{250, 251, 250}, kNavy{40, 60, 110}, kOrange{245, 140, 20};
  {
    // The clouds cover the map; the world's number and its region stand in the middle.
    const ScreenImage shot = t.Grab();
    EXPECT_GT(shot.ShareLike(v.x, v.y, v.x + v.w, v.y + 500, kCloud, 12), 0.95);
    EXPECT_GT(shot.ShareLike(cx - 150, cy - 80, cx + 150, cy - 10, kNavy, 50), 0.05);
    EXPECT_GT(shot.ShareLike(cx - 150, cy + 30, cx + 150, cy + 90, kOrange, 50), 0.05);
  }
  t.Frame(50);
  ASSERT_EQ(t.CountOf<New_World_Animation>(), 1);
  EXPECT_TRUE(t.Screenshot("world_new_world_parting"));
  {
    // The clouds part from the middle: the map shows there, the clouds still at the ends.
    const ScreenImage shot = t.Grab();
    EXPECT_LT(shot.ShareLike(v.x, cy - 300, v.x + v.w, cy + 300, kCloud, 12), 0.5);
    EXPECT_GT(shot.ShareLike(v.x, v.y, v.x + v.w, v.y + 200, kCloud, 12), 0.9);
  }
}

}  // namespace zel::test
