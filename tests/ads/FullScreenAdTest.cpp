/*
 * Runs a full-screen ad from the loopback server through its possible ends: clicked, closed, too
 * late, without buttons, or undecodable. The first two tests share ReachShownAd, which carries the
 * ad from start-up to a fully faded-in state on the map. The others look only at whether the ad
 * object survives its downloads. Frames run on the manual clock and wait for open exchanges, so
 * timings are counted in frames and do not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/Server_FullScreenAd.h"
#include "core/SceneCovers.h"
#include "core/ui/MenuGates.h"
#include "engine/Constants.h"
#include "platform/services/ScriptedAnalytics.h"
#include "support/ScreenProbe.h"

namespace zel::test {
namespace {

// These must match the ad and released-button colours that ServeAd paints.
constexpr Pixel kAdRed{220, 40, 40}, kReleasedGreen{40, 200, 40};

struct ScreenPoint {
  double x, y;  // scene coordinates of the current view
};

ScreenPoint AdCentre(AdGame& g) {
  const View& v = g.game().engine.scene().view();
  return {v.x + v.w / 2, v.y + v.h / 2};
}

// The button's x is already a scene coordinate but its y counts from the top of the view, so only
// y gets the view's offset. The button must exist when this is called.
ScreenPoint CloseCentre(AdGame& g) {
  const auto* b = g.t->Find<FullScreenAdCloseButton>();
  return {b->x, g.game().engine.scene().view().y + b->y};
}

// The ad arrives during start-up and shows on the first world map.
void ReachShownAd(AdGame& g) {
  // Ready and visible are separate states: the ad becomes ready once its pictures are in, yet
  // keeps alpha 0 until the map opens.
  ASSERT_GE(g.StepUntil([&] {
    auto* ad = g.t->Find<Server_FullScreenAd>();
    return ad && ad->AdIsReadyToShow == 1;
  }),
            0);
  ASSERT_NE(g.t->SceneName(), "world_1") << "the pictures come while start-up runs";
  EXPECT_EQ(g.t->Find<Server_FullScreenAd>()->alpha, 0) << "invisible outside the map";
  ASSERT_TRUE(g.ReachMap());
  // ReachMap stops as soon as the map scene is seen, so this count measures the whole fade, give
  // or take two frames.
  const int frames = g.StepUntil([&] { return g.t->Find<Server_FullScreenAd>()->alpha >= 1; });
  EXPECT_NEAR(frames, Server_FullScreenAd::kFadeSeconds * kFrameRate, 2);
  // Past the map's entry cover, which lies over everything while it fades.
  g.Step(60);
}

TEST(FullScreenAd, ShowsOverTheDimmedMapAndAClickThroughRecordsIt) {
  // The phone setup matters for the event checks below, since the desktop build sends no
  // analytics.
  AdGame g({.os = "android", .draw = true, .server = [](AdServer& s) { ServeAd(s, 1, "promo"); }});
  ReachShownAd(g);
  EXPECT_EQ(MainMenuControllEnable(g.game()), 0) << "the map ignores input under the ad";

  ASSERT_TRUE(g.t->Screenshot("ads_full_screen"));
  const ScreenPoint c = AdCentre(g), close = CloseCentre(g);
  EXPECT_LT(Distance(PixelAt(*g.t, c.x, c.y), kAdRed), 12);
  EXPECT_LT(Distance(PixelAt(*g.t, close.x, close.y), kReleasedGreen), 12);
  // The close button's corner meets the ad's: its centre lies 40 units inside it.
  const auto* ad = g.t->Find<Server_FullScreenAd>();
  EXPECT_NEAR(close.x, ad->x + 40, 0.5);
  // Beside the ad the map is dimmed to 60 %.
  const View& v = g.game().engine.scene().view();
  const Pixel dimmed = PixelAt(*g.t, v.x + 20, v.y + v.h / 2);
  // Pure white dimmed to 60 % sums to 3 * 153 = 459, just under this limit of about 474, while
  // undimmed white would give 765.
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.62 * 3 * 255);

  g.t->Tap(c.x, c.y);
  g.Step(1);
  EXPECT_EQ(WatchedAds(g.AdsData()), std::vector<std::string>{"promo"});
  EXPECT_EQ(g.t->device().opened_links,
            std::vector<std::string>{"https://example.org/zelmora/promo"});
  const auto& events = g.t->scripted().analytics->events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().category, "Server_Ads_Clicked");
  EXPECT_EQ(events.back().action, "promo");
  EXPECT_GE(g.StepUntil([&] { return g.t->CountOf<Server_FullScreenAd>() == 0; }, 40), 0);
  EXPECT_EQ(g.t->CountOf<FullScreenAdCloseButton>(), 0);
  EXPECT_EQ(MainMenuControllEnable(g.game()), 1);
}

TEST(FullScreenAd, CloseRecordsNothingAndAPressThatSlidesOffDoesNothing) {
  AdGame g({.server = [](AdServer& s) { ServeAd(s, 1, "promo"); }});
  ReachShownAd(g);
  const ScreenPoint c = AdCentre(g), close = CloseCentre(g);
  // The release lands on the ad's centre, where a whole tap would click through. The slide must
  // therefore neither close the ad nor open its link, and the empty lists at the end cover this
  // gesture too.
  g.t->Press(close.x, close.y);
  g.Step(1);
  g.t->Move(c.x, c.y);
  g.Step(1);
  g.t->Release(c.x, c.y);
  g.Step(2);
  auto* ad = g.t->Find<Server_FullScreenAd>();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->DisapearAnimation, 0);

  g.t->Tap(close.x, close.y);
  EXPECT_GE(g.StepUntil([&] { return g.t->CountOf<Server_FullScreenAd>() == 0; }, 40), 0);
  EXPECT_TRUE(WatchedAds(g.AdsData()).empty());
  EXPECT_TRUE(g.t->device().opened_links.empty());
}

// The pictures are held by the server and let go after a while: later than 3 s drops the ad.
TEST(FullScreenAd, PicturesLaterThanThreeSecondsDropIt) {
  // The two delays lie on either side of the limit, each in a fresh game.
  for (const double late : {2.5, 3.5}) {
    SCOPED_TRACE(late);
    AdGame g({.server = [](AdServer& s) {
      ServeAd(s, 1, "promo");
      s.HoldImages(true);
    }});
    g.Step(SecondsToFrames(late));
    // The ad is still there even at 3.5 s, because lateness is judged when the pictures arrive and
    // not while they are awaited.
    ASSERT_TRUE(g.t->Find<Server_FullScreenAd>());
    g.ReleaseImages();
    g.Step(2);
    auto* ad = g.t->Find<Server_FullScreenAd>();
    if (late < 3) {
      ASSERT_TRUE(ad);
      EXPECT_EQ(ad->AdIsReadyToShow, 1);
    } else {
      EXPECT_FALSE(ad);
      EXPECT_EQ(g.t->CountOf<FullScreenAdCloseButton>(), 0);
    }
  }
}

TEST(FullScreenAd, AnAdWithoutButtonPicturesIsDropped) {
  AdGame g({.server = [](AdServer& s) {
    s.PutImage("ad.png", AdServer::SolidPng(600, 900, 220, 40, 40));
    // The empty names leave the record without pressed and released pictures.
    s.Script({{200, s.Record(1, "promo", "ad.png", "", "")}});
  }});
  ASSERT_GE(g.StepUntil([&] { return g.ads.ImageRequests("ad.png") == 1; }, 30), 0);
  // Well before the image timer's first retry (4 s): the missing buttons drop it, not a give-up.
  EXPECT_GE(g.StepUntil([&] { return g.t->CountOf<Server_FullScreenAd>() == 0; }, 60), 0);
  EXPECT_FALSE(g.game().assets.HasPicture("ad_picture_1")) << "its picture went with it";
}

TEST(FullScreenAd, PicturesThatAreNoImagesNeverMakeItReady) {
  AdGame g({.server = [](AdServer& s) {
    ServeAd(s, 1, "promo");
    // This replaces the red picture under the same name, so it has to follow ServeAd. The download
    // itself succeeds and only the decoding fails.
    s.PutImage("ad.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>");
  }});
  // Three tries four seconds apart: requests at about 0, 4 and 8 s, then the give-up by 12 s.
  g.Step(3 * 4 * kFrameRate);
  EXPECT_EQ(g.ads.ImageRequests("ad.png"), 3) << "tried again like a failed download";
  EXPECT_EQ(g.t->CountOf<Server_FullScreenAd>(), 0) << "the give-up ends the presenter";
}

}  // namespace
}  // namespace zel::test
