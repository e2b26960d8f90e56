// What the drifting scenery may pass over on a world map.
#include <gtest/gtest.h>

#include "MapHarness.h"
#include "core/MapScenery.h"
#include "support/ScreenProbe.h"

namespace zel::test {
namespace {

// A cloud drifting over the button to press, or over a level's label, leaves them as
// they were.
TEST(SceneryDepth, CloudsPassUnderTheCurrentLevelAndTheLabels) {
  TestGame t(MapOptions("pl", true));
  EnterWorld(t, 7, 3);  // the world's first mini-boss is the level to play
  std::vector<Level_Button*> buttons = ButtonsInOrder(t);
  Level_Button* current = buttons.at(3);
  ASSERT_EQ(current->isActive, 1);
  ASSERT_EQ(current->bot_type, 2);
  std::vector<Cloud*> clouds = t.game().engine.scene().All<Cloud>();
  ASSERT_FALSE(clouds.empty());
  const double side = current->LabelOnLeft() ? -1 : 1;
  const struct {
    const char* what;
    double x, y;
  } kSpots[] = {
      {"the current level's button", current->x, current->y},
      {"its label", current->x + side * (current->HalfHeight() + 70), current->y},
  };
  for (const auto& spot : kSpots) {
    SCOPED_TRACE(spot.what);
    for (Cloud* c : clouds) c->visible = false;
    t.Frame();
    const Pixel bare = PixelAt(t, spot.x, spot.y);
    Cloud* c = clouds.front();
    c->visible = true;
    c->x = spot.x;
    c->initial_y = spot.y - t.game().engine.scene().view().y * c->m;
    t.Frame();
    ASSERT_NEAR(c->y, spot.y, 1e-6);
    EXPECT_LT(Distance(bare, PixelAt(t, spot.x, spot.y)), 24);
  }
  // The same cloud does show on open ground, away from the label.
  Cloud* c = clouds.front();
  c->x = current->x;
  c->initial_y = current->y - t.game().engine.scene().view().y * c->m;
  const double gx = current->x - side * (current->HalfHeight() + 20), gy = current->y + 20;
  c->visible = false;
  t.Frame();
  const Pixel ground = PixelAt(t, gx, gy);
  c->visible = true;
  t.Frame();
  EXPECT_GT(Distance(ground, PixelAt(t, gx, gy)), 60);
  for (Cloud* c : clouds) c->visible = true;
  ASSERT_TRUE(t.Screenshot("world_7_cloud_under_label"));
}

}  // namespace
}  // namespace zel::test
