#include <gtest/gtest.h>

#include <set>

#include "core/MapScenery.h"
#include "engine/SceneLayout.h"
#include "support/Harness.h"

namespace zel::test {

// Scrolling the map moves every cloud on the screen 1.17 to 1.21 times as far as the map,
// each at its own pace.
TEST(MapScenery, CloudsDriftFasterThanTheMap) {
  TestGame t;
  ASSERT_GT(t.RunUntilScene("world_1"), 0);
  View& view = t.game().engine.scene().view();
  auto clouds = t.game().engine.scene().All<Cloud>();
  ASSERT_GE(clouds.size(), 2u);

  view.y = 0;
  t.Frame();
  std::vector<double> screen_before;
  for (Cloud* c : clouds) {
    EXPECT_DOUBLE_EQ(c->y, c->initial_y) << "at the map's top a cloud sits where it was placed";
    screen_before.push_back(c->y - view.y);
  }
  const double scrolled = 3000;
  view.y = scrolled;
  t.Frame();
  std::set<double> paces;
  for (size_t i = 0; i < clouds.size(); ++i) {
    double moved_on_screen = screen_before[i] - (clouds[i]->y - view.y);
    double pace = moved_on_screen / scrolled;
    EXPECT_GE(pace, 1.17) << i;
    EXPECT_LE(pace, 1.21) << i;
    paces.insert(pace);
  }
  EXPECT_EQ(paces.size(), clouds.size()) << "each cloud keeps its own pace";
}

}  // namespace zel::test
