/*
 * Scrolls the world map with a simulated finger and checks the resulting position frame by frame.
 * World_Room_Controller holds the state: drawy is how far the map is scrolled, and the view
 * follows it as y = topline - drawy, so dragging the finger down raises drawy and shows what lies
 * higher up. A release can start a flick, which fades, or a rubber band, which pulls an overshoot
 * back to its limit. An open overlay closes the gate, which freezes a flick and drops a finger
 * that is down.
 */
#include <gtest/gtest.h>

#include "MapHarness.h"

namespace zel::test {

namespace {

// Puts the finger down at a height on the screen, in scene coordinates of the view now.
void PressScreen(TestGame& t, double screen_y) {
  // The view's y is read at each call because a drag moves the view: the same screen height is a
  // different scene height after each step.
  t.Press(540, t.game().engine.scene().view().y + screen_y);
}
void MoveScreen(TestGame& t, double screen_y) {
  t.Move(540, t.game().engine.scene().view().y + screen_y);
}
void ReleaseScreen(TestGame& t, double screen_y) {
  t.Release(540, t.game().engine.scene().view().y + screen_y);
}

}  // namespace

TEST(MapScroll, QuickDragFollowsTheFingerThenFlicksAndSlowsByTenPercentAFrame) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  auto* c = t.Find<World_Room_Controller>();
  const View& v = t.game().engine.scene().view();
  double start = c->drawy;
  PressScreen(t, 1200);
  for (int k = 1; k <= 5; ++k) {
    MoveScreen(t, 1200 + 20 * k);
    EXPECT_NEAR(c->drawy - start, 20.0 * k, 1e-6) << "drag frame " << k;
    EXPECT_NEAR(v.y, c->topline - c->drawy, 1e-9);
  }
  // Released 6 frames (100 ms) after the press: a flick of 400, cut by 0.9 before each step.
  ReleaseScreen(t, 1300);
  EXPECT_NEAR(c->flicked, 360, 0.01);
  // A step is flicked * 7.5 * the frame time: 360 * 7.5 / 60 = 45, then 324 gives 40.5 and 291.6
  // gives 36.45.
  EXPECT_NEAR(c->drawy - start, 100 + 45.0, 0.01);
  t.Frame();
  EXPECT_NEAR(c->drawy - start, 100 + 45.0 + 40.5, 0.01);
  t.Frame();
  EXPECT_NEAR(c->drawy - start, 100 + 45.0 + 40.5 + 36.45, 0.01);
}

TEST(MapScroll, NoFlickForShortOrSlowDrags) {
  struct Row {
    const char* what;
    double distance;
    int hold_frames;  // frames between the last move and the release
  };
  // The first row is quick but too short, the second long enough but held for 30 frames, half a
  // second, before the release. Both must leave the map moved by just the dragged distance.
  for (const Row& r : {Row{"4 px quickly", 4, 0}, Row{"a long press", 200, 30}}) {
    TestGame t(MapOptions());
    EnterWorld(t, 1, 5);
    auto* c = t.Find<World_Room_Controller>();
    double start = c->drawy;
    PressScreen(t, 1000);
    MoveScreen(t, 1000 + r.distance);
    t.Frame(r.hold_frames);
    ReleaseScreen(t, 1000 + r.distance);
    t.Frame(5);
    EXPECT_EQ(c->flicked, 0) << r.what;
    EXPECT_NEAR(c->drawy - start, r.distance, 1e-6) << r.what;
  }
}

TEST(MapScroll, DragPastTheTopStopsAtTheHardLimitAndBandsBackToTheRestingLimit) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  auto* c = t.Find<World_Room_Controller>();
  const View& v = t.game().engine.scene().view();
  // Two limits lie past the top: topline + 180, where the map may rest, and topline + 252, which
  // the drag cannot pass. The 72 between them is the overshoot that bands back.
  const double rest = c->topline + 180;
  c->drawy = c->topline;
  // The view has to catch up with the drawy just set before PressScreen reads its y.
  t.Frame();
  PressScreen(t, 800);
  // Eight moves of 50 ask for 400 in all, so the hard limit cuts in on the sixth.
  for (int k = 1; k <= 8; ++k) MoveScreen(t, 800 + 50 * k);
  EXPECT_DOUBLE_EQ(c->drawy, c->topline + 252);
  EXPECT_DOUBLE_EQ(v.y, -252);  // the view stands 252 above the scene's top edge
  t.Frame(31);                  // held over half a second: no flick
  ReleaseScreen(t, 1200);
  const double dt = t.game().engine.delta_time_sec();
  EXPECT_EQ(c->rubberbanding, 1);
  // Each frame takes away 5 * dt of what is left, one twelfth at 60 frames a second: 72 becomes
  // 66, then 60.5.
  EXPECT_NEAR(c->drawy, rest + 72 * (1 - 5 * dt), 1e-9);
  t.Frame();
  EXPECT_NEAR(c->drawy, rest + 72 * (1 - 5 * dt) * (1 - 5 * dt), 1e-9);
  // The band ends on the limit itself, not a fraction short of it.
  int frames = t.RunUntil([&] { return c->rubberbanding == 0; }, 120);
  ASSERT_GE(frames, 0);
  EXPECT_EQ(c->drawy, rest);
  EXPECT_EQ(v.y, -180);
  EXPECT_EQ(c->flicked, 0);
}

TEST(MapScroll, DragPastTheBottomStopsAtItsHardLimitAndBandsBack) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  auto* c = t.Find<World_Room_Controller>();
  c->drawy = 0;
  t.Frame();
  PressScreen(t, 1500);
  // Four moves of 40 ask for -160 and are held at -72, as far past the resting limit of 0 as the
  // hard limit at the top is past its own.
  for (int k = 1; k <= 4; ++k) MoveScreen(t, 1500 - 40 * k);
  EXPECT_DOUBLE_EQ(c->drawy, -72);
  t.Frame(31);
  ReleaseScreen(t, 1340);
  ASSERT_GE(t.RunUntil([&] { return c->rubberbanding == 0; }, 120), 0);
  EXPECT_EQ(c->drawy, 0);
  EXPECT_DOUBLE_EQ(t.game().engine.scene().view().y, c->topline);
}

TEST(MapScroll, PressesInTheTopBarAndJustBelowTheTabsStartNoDrag) {
  for (double screen_y : {10.0, 200.0, 300.0, 358.0, 360.0}) {
    TestGame t(MapOptions());
    EnterWorld(t, 1, 5);
    auto* c = t.Find<World_Room_Controller>();
    // The sum is 359, so of the heights tried 358 is the last that must be ignored and only 360
    // drags.
    ASSERT_DOUBLE_EQ(c->max_click_position_y, 149 + 110 + 100);
    double start = c->drawy;
    PressScreen(t, screen_y);
    MoveScreen(t, screen_y + 60);
    bool drags = screen_y >= c->max_click_position_y;
    EXPECT_EQ(c->isPressed, drags ? 1 : 0) << screen_y;
    EXPECT_NEAR(c->drawy - start, drags ? 60 : 0, 1e-6) << screen_y;
  }
}

TEST(MapScroll, AClosedGateFreezesAFlickThatResumesWhenItOpens) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  auto* c = t.Find<World_Room_Controller>();
  PressScreen(t, 1200);
  MoveScreen(t, 1240);
  ReleaseScreen(t, 1260);
  t.Frame();
  ASSERT_GT(c->flicked, 0);
  double flick = c->flicked, drawy = c->drawy;
  auto* panel = t.game().engine.scene().Create<TestOverlay>(MenuOverlayKind::Options_Panel, true);
  t.Frame(10);
  EXPECT_EQ(c->flicked, flick);
  EXPECT_EQ(c->drawy, drawy);
  panel->Destroy();
  t.Frame();
  EXPECT_DOUBLE_EQ(c->flicked, flick * 0.9);
  // The flick is cut before it is applied, so the first step after the gate opens uses 0.9 of the
  // frozen value. The ten frames behind the panel are not made up for.
  EXPECT_NEAR(c->drawy, drawy + flick * 0.9 * 7.5 * t.game().engine.delta_time_sec(), 1e-9);
}

TEST(MapScroll, AFingerDownWhenTheGateClosesIsDroppedAndItsReleaseDoesNothing) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  auto* c = t.Find<World_Room_Controller>();
  PressScreen(t, 1200);
  MoveScreen(t, 1220);
  auto* panel = t.game().engine.scene().Create<TestOverlay>(MenuOverlayKind::RankingPanel, true);
  t.Frame();
  EXPECT_EQ(c->isPressed, 0);
  panel->Destroy();
  // Taken once the panel is gone: the gate no longer blocks the move and release below, yet they
  // must do nothing because the press they belong to was dropped.
  double drawy = c->drawy;
  MoveScreen(t, 1300);
  ReleaseScreen(t, 1300);
  t.Frame(3);
  EXPECT_EQ(c->drawy, drawy);
  EXPECT_EQ(c->flicked, 0);
}

TEST(MapScroll, TheTopBarKeepsItsPlaceOnTheScreenWhileTheMapScrolls) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  Scene& s = t.game().engine.scene();
  auto* c = t.Find<World_Room_Controller>();
  std::vector<std::pair<Object*, double>> fixed;
  for (Object* o : s.All<Object>())
    if (o->screen_fixed) fixed.push_back({o, o->y});
  ASSERT_GE(fixed.size(), 6u);  // bar, cash, options, counter, two tabs
  c->drawy += 700;
  t.Frame();
  // Exact equality holds because the scroll leaves the y of these objects untouched, while the
  // view moves under them.
  for (auto& [o, y] : fixed) EXPECT_EQ(o->y, y);
}

}  // namespace zel::test
