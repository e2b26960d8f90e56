/*
 * Plays finished games in the level room and checks when the rating and contest panels appear,
 * what answering them saves or opens, and how they look. Rhythm holds the running game: FinishGame
 * makes the request that can raise the count of completed games, and Answer touches a button and
 * waits for the panel to go. The count lives in the user preferences, so a test can set it just
 * below a multiple of five instead of playing up to it.
 */
#include <gtest/gtest.h>

#include "MapHarness.h"
#include "core/services/MenuPanels.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"
#include "worldmap/DravoContest_Panel.h"
#include "worldmap/RateApp_Panel.h"
#include "worldmap/RateApp_Panel_Translated.h"

namespace zel::test {

namespace {

// A finished game as the game room reports it, then the panel (if any) is answered by touch
// once it has faded in.
struct Rhythm {
  explicit Rhythm(const std::string& language = "pl", bool draw = false)
      : t(MapOptions(language, draw)) {
    // The contest panel takes the rating panel's place when enabled, so it starts switched off and
    // the tests that want it turn it on.
    t.globals().DravoContestEnable = 0;
    t.game().engine.GotoScene("Level");
    t.Frame();
  }
  void FinishGame() {
    t.game().menus().RequestShowRateAppPanel(t.game());
    t.Frame(40);
  }
  bool PanelShown() {
    return t.CountOf<RateApp_Panel>() + t.CountOf<RateApp_Panel_Translated>() +
               t.CountOf<DravoContest_Panel>() >
           0;
  }
  // Taps the button and lets the panel fade out; false when no panel was up.
  template <class Button>
  bool Answer() {
    // Leaving here when no panel is up lets a loop call this after each game; there would be no
    // button to tap.
    if (!PanelShown()) return false;
    TapOn(t, t.Find<Button>());
    t.Frame(70);
    EXPECT_FALSE(PanelShown());
    return true;
  }
  TestGame t;
};

}  // namespace

TEST(RateApp, DecliningKeepsTheRhythmOfEveryFifthGameAndAcceptingEndsIt) {
  Rhythm r;
  UserPreferences& p = r.t.game().userPreferences();
  std::vector<int> shown;
  for (int game = 1; game <= 15; ++game) {
    r.FinishGame();
    if (r.Answer<RateApp_Decline>()) shown.push_back(game);
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(p.completedGamesNum, 15);
  EXPECT_EQ(p.game_rated, 0);
  EXPECT_TRUE(r.t.device().opened_links.empty());

  Rhythm accepted;
  UserPreferences& q = accepted.t.game().userPreferences();
  for (int game = 1; game <= 15; ++game) {
    accepted.FinishGame();
    // Game 5 still has to be declined, which the second branch does: Answer returns true there,
    // but game > 10 is false, so the check passes. From game 11 on, a panel that shows up makes it
    // fail. Answer stands before && so that it runs whatever the game number.
    if (game == 10)
      EXPECT_TRUE(accepted.Answer<RateApp_Button>());
    else
      EXPECT_FALSE(accepted.Answer<RateApp_Decline>() && game > 10) << game;
  }
  EXPECT_EQ(q.game_rated, 1);
  EXPECT_EQ(q.completedGamesNum, 10);  // no longer counted once rated
  EXPECT_EQ(accepted.t.device().opened_links,
            (std::vector<std::string>{accepted.t.globals().RateUsLink}));
  // Both were saved: a fresh load sees them.
  LoadUserPreferences(accepted.t.game());
  EXPECT_EQ(accepted.t.game().userPreferences().completedGamesNum, 10);
  EXPECT_EQ(accepted.t.game().userPreferences().game_rated, 1);
}

TEST(RateApp, TheContestPanelTakesThePlaceAndCountsRatedGamesToo) {
  Rhythm r;
  r.t.globals().DravoContestEnable = 1;
  UserPreferences& p = r.t.game().userPreferences();
  // With the rating panel this flag would stop the count; here the count must still climb to 10.
  p.game_rated = 1;
  std::vector<int> shown;
  for (int game = 1; game <= 10; ++game) {
    r.FinishGame();
    EXPECT_EQ(r.t.CountOf<RateApp_Panel>(), 0);
    if (r.t.CountOf<DravoContest_Panel>() == 0) continue;
    shown.push_back(game);
    // FinishGame has already run 40 frames, so these make 70, past the 60 that one second takes.
    r.t.Frame(30);  // the contest panel takes 1 s to fade in
    if (game == 5) {
      // A click closes at once; a second click does nothing.
      auto* accept = r.t.Find<DravoContest_Accept>();
      TapOn(r.t, accept);
      TapOn(r.t, accept);
      r.t.Frame(40);
      EXPECT_EQ(r.t.CountOf<DravoContest_Panel>(), 0);
    } else {
      r.Answer<DravoContest_Refuse>();
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 10}));
  EXPECT_EQ(p.completedGamesNum, 10);
  // A single link shows that neither the second tap at game 5 nor the refusal at game 10 opened
  // one.
  EXPECT_EQ(r.t.device().opened_links, (std::vector<std::string>{r.t.globals().DravoContestUrl}));
}

TEST(RateApp, LeavingTheRoomWaitsForAnOpenRatePanelButNotForTheContest) {
  Rhythm r;
  UserPreferences& p = r.t.game().userPreferences();
  // The next finished game becomes the fifth: 4 + 1 = 5.
  p.completedGamesNum = 4;
  r.FinishGame();
  EXPECT_TRUE(r.t.game().menus().RateAppPanelOpen(r.t.game()));
  r.Answer<RateApp_Decline>();
  EXPECT_FALSE(r.t.game().menus().RateAppPanelOpen(r.t.game()));

  r.t.globals().DravoContestEnable = 1;
  // The first half left the count at 5; from 9 the next game is the tenth and a panel is due
  // again.
  p.completedGamesNum = 9;
  r.FinishGame();
  EXPECT_EQ(r.t.CountOf<DravoContest_Panel>(), 1);
  EXPECT_FALSE(r.t.game().menus().RateAppPanelOpen(r.t.game()));
}

TEST(RateApp, ContestScaleFollowsTheDisplay) {
  struct Row {
    int tablet, w, h;
    double scale;
  };
  // The wider the display for its height, the smaller the panel: 9/16 = 0.5625 gives 1.0, 10/16 =
  // 0.625 gives 0.8, and 3/4 = 0.75 with the tablet flag set gives 0.7.
  for (Row row : {Row{0, 9, 16, 1.0}, Row{0, 10, 16, 0.8}, Row{1, 3, 4, 0.7}})
    EXPECT_DOUBLE_EQ(DravoContest_Panel::ScaleFor(row.tablet, row.w, row.h), row.scale)
        << row.w << ":" << row.h;
}

TEST(RateAppScreens, PolishAndTranslatedPanelsShowTheirButtonsAndTexts) {
  for (const char* lang : {"pl", "ru"}) {
    // Drawing is on because the screenshot and the pixel checks below read the drawn frame.
    Rhythm r(lang, true);
    r.t.game().userPreferences().completedGamesNum = 4;
    r.FinishGame();
    r.t.Frame();
    ASSERT_TRUE(r.PanelShown()) << lang;
    ASSERT_TRUE(r.t.Screenshot(std::string("rate_app_") + lang));
    EXPECT_EQ(r.t.game().log.CountContaining("missing asset"), 0);
    // The accept art is green, the decline art red, each where its button stands.
    Object* accept = lang == std::string("pl") ? static_cast<Object*>(r.t.Find<RateApp_Button>())
                                               : r.t.Find<RateApp_Button_Translated>();
    // The two branches find different classes, so the cast gives them one common pointer type.
    Object* decline = lang == std::string("pl") ? static_cast<Object*>(r.t.Find<RateApp_Decline>())
                                                : r.t.Find<RateApp_Decline_Translated>();
    double ax, ay, dx, dy;
    ASSERT_TRUE(TouchPoint(r.t, *accept, ax, ay));
    ASSERT_TRUE(TouchPoint(r.t, *decline, dx, dy));
    Pixel a = PixelAt(r.t, ax + 60, ay + 20), d = PixelAt(r.t, dx + 60, dy + 20);
    // The margin of 40 rules out grey and white, where red and green are nearly equal.
    EXPECT_GT(a.g, a.r + 40) << lang;
    EXPECT_GT(d.r, d.g + 40) << lang;
    // The buttons lie apart and on the screen.
    const View& v = r.t.game().engine.scene().view();
    EXPECT_LT(dx, ax);
    EXPECT_LE(ay, v.h);
    if (lang == std::string("ru")) {
      auto* panel = r.t.Find<RateApp_Panel_Translated>();
      EXPECT_FALSE(panel->text_1.empty());
      EXPECT_FALSE(panel->text_2.empty());
      EXPECT_LE(panel->text_scale, 0.9);
      // Light letters of the first text on the dark background at its line.
      int light = 0;
      for (const Pixel& px : PixelsIn(r.t, v.w / 2 - 200, 235, v.w / 2 + 200, 265))
        if (px.r > 220 && px.g > 220 && px.b > 220) ++light;
      // More than 50 light pixels in a strip of about 400 by 30 show that text was drawn, whatever
      // its exact shapes.
      EXPECT_GT(light, 50);
    }
  }
}

}  // namespace zel::test
