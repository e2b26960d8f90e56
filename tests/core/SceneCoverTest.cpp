#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/SceneCovers.h"
#include "support/Harness.h"

namespace zel::test {

// On a display taller than 9:16 the opaque cover hides the whole view wherever the map is
// scrolled: two frames of a differently scrolled map look the same under it.
TEST(SceneCover, HidesTheWholeScrolledViewOnTallDisplays) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{480, 960}, {480, 854}, {600, 800}}) {
    std::string name = "cover_" + std::to_string(w) + "x" + std::to_string(h);
    TestGame t({.os = "android", .desktop_build = false, .display_w = w, .display_h = h});
    ASSERT_GT(t.RunUntilScene("world_1"), 0);
    t.Frame(40);  // the enter cover is gone
    Scene& scene = t.game().engine.scene();
    auto* cover = scene.Create<LeaveRoomAnimation>();
    cover->opacity = 1;
    scene.view().y = 1000;
    t.Frame();
    ASSERT_TRUE(t.Screenshot(name + "_a"));
    scene.view().y = 3500;
    t.Frame();
    ASSERT_TRUE(t.Screenshot(name + "_b"));
    // What they show is the cover's art (its wheel in the middle), not a blank frame.
    const View& v = scene.view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    EXPECT_GE(t.Grab().Colours(cx - 150, cy - 150, cx + 150, cy + 150), 8) << name;
    EXPECT_EQ(ReadWhole(ScreensDir() / (name + "_a.png")),
              ReadWhole(ScreensDir() / (name + "_b.png")))
        << name;
  }
}

}  // namespace zel::test
