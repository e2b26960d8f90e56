#include <gtest/gtest.h>

#include "MapHarness.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {

TEST(WorldScreens, MapsOfSomeWorldsAndTheNewWorldAnimation) {
  for (int world : {1, 7, 14, 21}) {
    TestGame t(MapOptions("pl", true));
    t.game().userPreferences().playerMoney = 12450;
    EnterWorld(t, world, 4, 1);
    EXPECT_TRUE(t.Screenshot("world_map_" + std::to_string(world))) << world;
  }
  TestGame t(MapOptions("pl", true));
  t.RunUntilScene("world_1");
  t.game().userPreferences().currentWorld = 7;
  t.globals().PlayNewWorldAnimation = 1;
  t.game().engine.GotoScene("world_7");
  t.Frame(40);
  EXPECT_TRUE(t.Screenshot("world_new_world_title"));
  t.Frame(50);
  ASSERT_EQ(t.CountOf<New_World_Animation>(), 1);
  EXPECT_TRUE(t.Screenshot("world_new_world_parting"));
}

}  // namespace zel::test
