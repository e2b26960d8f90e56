/*
 * Drives the world map against a scripted ad server and follows one offer from the figure at the
 * map's edge to its closed panel. The tests share a pattern: build a game with its server, step
 * frames to let requests and animations run, then read the live objects, the saved preferences and
 * the server's request counts. Whether a figure is ready depends on the count of map entries,
 * which is why leaving and re-entering the map has to be played out in full. Time is counted in
 * stepped frames, so the order and length of the steps decide what each check sees.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/LadyFullScreen.h"
#include "ads/WatchAdLady.h"
#include "core/ui/MenuGates.h"
#include "engine/Constants.h"
#include "support/ScreenProbe.h"
#include "worldmap/World_Room_Controller.h"

namespace zel::test {
namespace {

// Rests the map at its top, where the figure stands (the scroll itself is the map's own
// and tested with it).
void ScrollToTop(AdGame& g) {
  // An ASSERT in a helper returns from the helper alone; the calling test runs on, so callers look
  // up what they need again.
  World_Room_Controller* map = g.t->Find<World_Room_Controller>();
  ASSERT_TRUE(map);
  map->drawy = map->topline;
  g.Step(150);
  ASSERT_LT(g.game().engine.scene().view().y, WatchAdLady::position_to_show_lady);
}

WatchAdLady* Lady(AdGame& g) {
  return g.t->Find<WatchAdLady>();
}

// Back to the world map through a game room, as after a game: a new map entry.
void ReEnterMap(AdGame& g) {
  // The three frames in the other room let the map go, so the search below can't be met by the old
  // controller.
  g.game().engine.GotoScene("Level");
  g.Step(3);
  g.game().engine.GotoScene("world_1");
  ASSERT_GE(g.StepUntil([&] { return g.t->Find<World_Room_Controller>() != nullptr; }), 0);
  g.Step(2);
}

TEST(MapAd, OfferedOnEveryOtherMapEntry) {
  AdGame g({.server = [](AdServer& s) { ServeAd(s, 3, "lady"); }});
  ASSERT_TRUE(g.ReachMap());
  g.Step(2);
  // The first arrival counts as entry 0, so entries 0, 2 and 4 have the ad ready while 1 and 3
  // have the figure without it.
  for (int entry = 0; entry <= 4; ++entry) {
    SCOPED_TRACE(entry);
    if (entry > 0) ReEnterMap(g);
    ASSERT_TRUE(Lady(g));
    EXPECT_EQ(g.game().globals.MainMenuEnters, entry);
    EXPECT_EQ(Lady(g)->AdIsReadyToShow, entry % 2 == 0 ? 1 : 0);
  }
}

TEST(MapAd, ATapGrantsATicketAndThePanelCloseIsLockedForFiveSeconds) {
  AdGame g({.draw = true, .server = [](AdServer& s) { ServeAd(s, 3, "lady"); }});
  ASSERT_TRUE(g.ReachMap());
  ScrollToTop(g);
  WatchAdLady* lady = Lady(g);
  ASSERT_TRUE(lady);
  ASSERT_EQ(lady->AdIsReadyToShow, 1);
  const View& v = g.game().engine.scene().view();
  // World 1: the blue figure at the right edge, mirrored.
  EXPECT_EQ(lady->sprite, WatchAdLady::blue_lady);
  EXPECT_NEAR(lady->x, v.x + v.w, 2);
  ASSERT_TRUE(g.t->Screenshot("ads_map_figure"));
  const Pixel figure = PixelAt(*g.t, lady->x - 120, lady->y + 150);  // the dress
  EXPECT_GT(figure.b, figure.r + 60) << "the blue dress shows at the edge";

  const int tickets = g.game().userPreferences().gameStartCounter;
  // Taps the point whose pixel was just found blue, so the tap lands on the drawn figure.
  g.t->Tap(lady->x - 120, lady->y + 150);
  g.Step(1);
  EXPECT_EQ(g.game().userPreferences().gameStartCounter, tickets + 1);
  EXPECT_EQ(g.t->CountOf<LadyFullScreen>(), 1);
  EXPECT_EQ(MainMenuControllEnable(g.game()), 0);

  g.Step(SecondsToFrames(0.6));
  ASSERT_TRUE(g.t->Screenshot("ads_map_figure_panel"));
  LadyFullScreen* panel = g.t->Find<LadyFullScreen>();
  LadyCloseButton* close = g.t->Find<LadyCloseButton>();
  ASSERT_TRUE(panel && close);
  EXPECT_LT(Distance(PixelAt(*g.t, v.x + v.w / 2, v.y + v.h / 2), {220, 40, 40}), 12);
  const Pixel veil = PixelAt(*g.t, v.x + 10, v.y + 10);
  EXPECT_LT(veil.r + veil.g + veil.b, 0.3 * 3 * 255) << "the map lies under a dark veil";

  const double cx = close->x, cy = v.y + close->y;
  for (double at : {1.0, 4.5}) {
    // 0.6 s have passed since the panel opened, so the first round steps 0.4 s to reach 1.0 and
    // the second 3.5 s to reach 4.5.
    g.Step(SecondsToFrames(at) - (at > 1 ? SecondsToFrames(1.0) : SecondsToFrames(0.6)));
    g.t->Tap(cx, cy);
    g.Step(1);
    EXPECT_EQ(g.t->Find<LadyFullScreen>()->disapear_animation, 0) << "locked at " << at << " s";
  }
  // Another 0.6 s brings the panel to about 5.1 s, just past the lock.
  g.Step(SecondsToFrames(0.6));
  g.t->Tap(cx, cy);
  EXPECT_GE(g.StepUntil([&] { return g.t->CountOf<LadyFullScreen>() == 0; }, 60), 0);
  EXPECT_EQ(g.t->CountOf<WatchAdLady>(), 0);
  EXPECT_EQ(g.game().userPreferences().gameStartCounter, tickets + 1) << "closing takes nothing";
  EXPECT_TRUE(WatchedAds(g.AdsData()).empty()) << "closing records nothing";
  LoadUserPreferences(g.game());
  EXPECT_EQ(g.game().userPreferences().gameStartCounter, tickets + 1) << "the prize was saved";
}

TEST(MapAd, AGiveUpOnThePicturesEndsTheFigureAndAFailedButtonIsTriedAgain) {
  {
    AdGame g({.server = [](AdServer& s) {
      ServeAd(s, 3, "lady");
      s.FailImage("released.png", 404, 1);
    }});
    // One refusal costs one extra request: the button's picture is asked for twice and the figure
    // stays.
    g.Step(SecondsToFrames(4.5));
    EXPECT_EQ(g.ads.ImageRequests("released.png"), 2);
    EXPECT_EQ(g.ads.ImageRequests("ad.png"), 1) << "what arrived is not fetched again";
    ASSERT_TRUE(Lady(g));
    EXPECT_TRUE(Lady(g)->AdDataTransferObject->AllImagesArrived());
  }
  AdGame g({.server = [](AdServer& s) {
    ServeAd(s, 3, "lady");
    // With -1 the picture keeps failing; after three requests the figure is gone, and no ticket
    // was given.
    s.FailImage("ad.png", 404, -1);
  }});
  const int tickets = g.game().userPreferences().gameStartCounter;
  g.Step(SecondsToFrames(12.5));
  EXPECT_EQ(g.ads.ImageRequests("ad.png"), 3);
  EXPECT_EQ(g.t->CountOf<WatchAdLady>(), 0);
  EXPECT_EQ(g.t->CountOf<LadyFullScreen>(), 0);
  EXPECT_EQ(g.game().userPreferences().gameStartCounter, tickets);
}

}  // namespace
}  // namespace zel::test
