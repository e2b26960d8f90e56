// The profile chooser on a new player's first map entry: dragging, flicking, settling and
// the choice it stores and sends.
#include <gtest/gtest.h>

#include <cmath>

#include "OnlineFixture.h"
#include "core/UserPreferences.h"
#include "core/services/OnlineClient.h"
#include "core/ui/MenuGates.h"
#include "online/ChooseGender_Panel.h"
#include "online/ChooserButtons.h"
#include "online/Profile_Image.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {
namespace {

constexpr int kProfile = 6;

struct Chooser {
  Chooser() : g(OnlineSetup{.draw = true}) {}
  bool Reach() {
    if (!g.ReachMap()) return false;
    // A new player's first map opens with the new-world animation over the chooser.
    return g.StepUntil(
               [&] {
                 return panel() && panel()->FullyShown() &&
                        g.t->CountOf<New_World_Animation>() == 0;
               },
               600) >= 0;
  }
  ChooseGender_Panel* panel() { return g.t->Find<ChooseGender_Panel>(); }
  double ScreenY(double y) { return g.game().engine.scene().view().y + y; }
  void Tap(Object* o, double dx, double dy) {
    g.t->Press(o->x + dx, ScreenY(o->y + dy));
    g.t->Release(o->x + dx, ScreenY(o->y + dy));
  }
  OnlineGame g;
};

TEST(ProfileChooser, OpensOnTheFirstMapEntryOnTheWomanRowsMiddlePortrait) {
  Chooser c;
  ASSERT_TRUE(c.Reach());
  ChooseGender_Panel* p = c.panel();
  EXPECT_EQ(p->curr_gender, 2);
  p->ComputeChosenPortrait();
  EXPECT_EQ(p->curr_id, 4);
  // Neither the back key nor a tap beside the panel closes it.
  c.g.t->Back();
  c.g.t->Tap(100, c.ScreenY(1700));
  c.g.Step(30);
  EXPECT_NE(c.panel(), nullptr);
  // A player with a profile never sees it.
  c.g.game().userPreferences().user_gender = 1;
  c.g.game().userPreferences().user_image = 2;
  c.g.game().engine.GotoScene("world_1");
  c.g.Step(3);
  EXPECT_EQ(c.g.t->CountOf<ChooseGender_Panel>(), 0);
}

// A 100 ms flick to the left: -400 that loses a tenth every frame and moves the row by
// flicked x 7.5 x 1/60 until it falls under 15; then the row eases onto a portrait.
TEST(ProfileChooser, FlickPhysicsFrameByFrame) {
  Chooser c;
  ASSERT_TRUE(c.Reach());
  ChooseGender_Panel* p = c.panel();
  const double y = c.ScreenY(p->PortraitY());
  c.g.t->Press(540, y);
  for (int i = 1; i <= 5; ++i) c.g.t->Move(540 - 10 * i, y);
  ASSERT_DOUBLE_EQ(p->curr_womans_offset, -50);
  c.g.t->Release(490, y);  // six frames, 100 ms, after the press; its step is frame 1

  struct Row {
    int frame;
    double flicked, offset;
  };
  // flicked(k) = -400 x 0.9^k; offset(k) = offset(k-1) + flicked(k) x 7.5 / 60.
  std::vector<Row> want;
  double f = -400, off = -50;
  for (int k = 1; k <= 6; ++k) {
    f *= 0.9;
    off += f * 7.5 / 60;
    want.push_back({k, f, off});
  }
  EXPECT_NEAR(want[0].flicked, -360, 1e-9);
  EXPECT_NEAR(want[0].offset, -95, 1e-9);
  for (const Row& r : want) {
    if (r.frame > 1) c.g.Step();
    SCOPED_TRACE(r.frame);
    EXPECT_NEAR(p->flicked, r.flicked, 0.02);  // frames are whole microseconds
    EXPECT_NEAR(p->curr_womans_offset, r.offset, 0.02);
  }
  // The flick ends under 15; the row then rests on a whole portrait and picks it.
  c.g.StepUntil([&] { return p->flicked == 0; }, 60);
  c.g.StepUntil([&] { return std::fmod(std::abs(p->curr_womans_offset), p->Spacing()) == 0; }, 200);
  const double rest = p->curr_womans_offset;
  EXPECT_LT(rest, 0);
  p->ComputeChosenPortrait();
  EXPECT_EQ(p->curr_id, 4 - static_cast<int>(std::lround(rest / p->Spacing())));
}

TEST(ProfileChooser, RowsBandBackInsideTheirBoundsAndKeepTheirPlaceAcrossSwitches) {
  Chooser c;
  ASSERT_TRUE(c.Reach());
  ChooseGender_Panel* p = c.panel();
  const double y = c.ScreenY(p->PortraitY());
  // A slow drag far to the right, past the first portrait: no flick, a band back to it.
  c.g.t->Press(100, y);
  for (int i = 0; i < 40; ++i) c.g.t->Move(100 + 40 * i, y);
  c.g.t->Move(1700, y);
  c.g.t->Release(1700, y);
  EXPECT_EQ(p->flicked, 0);
  EXPECT_GT(p->curr_womans_offset, p->MaxOffset(10));
  c.g.StepUntil([&] { return p->curr_womans_offset == p->MaxOffset(10); }, 200);
  p->ComputeChosenPortrait();
  EXPECT_EQ(p->curr_id, 0);

  // The man tile switches; the woman row keeps its place; the active tile does nothing.
  auto buttons = c.g.game().engine.scene().All<Change_Gender_Button>();
  ASSERT_EQ(buttons.size(), 2u);
  Change_Gender_Button* woman = buttons[0]->is_active ? buttons[0] : buttons[1];
  Change_Gender_Button* man = woman == buttons[0] ? buttons[1] : buttons[0];
  c.Tap(man, 90, 90);
  EXPECT_EQ(p->curr_gender, 1);
  c.g.Step(40);
  EXPECT_DOUBLE_EQ(p->womans_alpha, 0);
  c.Tap(man, 90, 90);
  EXPECT_EQ(p->curr_gender, 1);
  c.Tap(woman, 90, 90);
  EXPECT_EQ(p->curr_gender, 2);
  EXPECT_EQ(p->curr_womans_offset, p->MaxOffset(10));
  EXPECT_EQ(p->curr_mans_offset, 0);
}

TEST(ProfileChooser, OkWhileSettlingTakesTheNearestPortraitSavesAndSendsIt) {
  Chooser c;
  ASSERT_TRUE(c.Reach());
  ChooseGender_Panel* p = c.panel();
  // Switch to the man row and leave it 0.6 of a portrait to the left of the middle one.
  auto buttons = c.g.game().engine.scene().All<Change_Gender_Button>();
  c.Tap(buttons[0]->is_active ? buttons[1] : buttons[0], 90, 90);
  const double y = c.ScreenY(p->PortraitY());
  const double s = p->Spacing();
  c.g.t->Press(540, y);
  for (int i = 1; i <= 30; ++i) c.g.t->Move(540 - 0.02 * s * i, y);
  c.g.t->Release(540 - 0.6 * s, y);
  c.g.Step(2);  // settling toward -s, not there yet
  ASSERT_LT(p->curr_mans_offset, -0.6 * s);
  ASSERT_GT(p->curr_mans_offset, -s);
  AcceptProfile_Button* ok = c.g.t->Find<AcceptProfile_Button>();
  c.Tap(ok, AcceptProfile_Button::kW / 2, AcceptProfile_Button::kH / 2);
  const UserPreferences& prefs = c.g.game().userPreferences();
  EXPECT_EQ(prefs.user_gender, 1);
  EXPECT_EQ(prefs.user_image, 5);
  c.g.StepUntil([&] { return c.g.server.CountOf(kPlayer, kProfile) == 1; }, 30);
  ASSERT_EQ(c.g.server.CountOf(kPlayer, kProfile), 1);
  EXPECT_EQ(c.g.server.RequestsFor(kPlayer, kProfile)[0].json,
            nlohmann::json::parse(R"({"google_id":"22222","ios":0,"avatar":5,"gender":1})"));
  c.g.StepUntil([&] { return c.panel() == nullptr; }, 60);
  EXPECT_EQ(c.g.t->CountOf<Profile_Image>(), 0);
  // Saved: a new run of the same file area opens no chooser.
  EXPECT_NE(c.g.t->ReadFile("user_preferences.dat").find("\"user_gender\":1"), std::string::npos);
}

TEST(ProfileChooser, OnScreen) {
  Chooser c;
  ASSERT_TRUE(c.Reach());
  c.g.Step(2);
  ASSERT_TRUE(c.g.t->Screenshot("profile_chooser"));
  ChooseGender_Panel* p = c.panel();
  const double py = c.ScreenY(p->PortraitY());
  // The middle portrait at full size with its gold ring, its neighbours smaller.
  EXPECT_GT(
      c.g.t->CountPixels(540 - 128, py - 128, 540 + 128, py + 128, Color::Rgb(245, 182, 35), 40),
      150);
  Profile_Image* mid = nullptr;
  for (Profile_Image* i : c.g.game().engine.scene().All<Profile_Image>())
    if (i->alpha > 0 && std::abs(i->x - 540) < 1) mid = i;
  ASSERT_NE(mid, nullptr);
  EXPECT_DOUBLE_EQ(mid->ScaleFactor(), 1);
  // The OK label in its orange.
  EXPECT_GT(c.g.t->CountPixels(470, c.ScreenY(p->LayoutY(854) + 30), 610,
                               c.ScreenY(p->LayoutY(854) + 100), Color::Rgb(229, 92, 32), 30),
            200);
  EXPECT_EQ(c.g.game().log.CountContaining("missing asset"), 0);
}

// Each gender tile's label, in every language, is drawn on the bar across the tile's foot:
// the white of its letters keeps clear of the bar's rounded ends and so of the tile's edge.
TEST(ProfileChooser, TileLabelsStayOnTheirTilesInEveryLanguage) {
  for (const char* language : {"pl", "pt", "hr", "ru"}) {
    SCOPED_TRACE(language);
    const bool polish = std::string(language) == "pl";
    OnlineGame g(OnlineSetup{.os = polish ? "desktop" : "android",
                             .desktop_build = polish,
                             .language = language,
                             .before_boot =
                                 [](TestGame& t) {
                                   t.scripted().sign_in->answers.push_back(
                                       ScriptedSignIn::Answer::Fail());
                                 },
                             .draw = true});
    g.game().userPreferences().user_gender = 1;
    g.game().userPreferences().user_image = 2;
    ASSERT_TRUE(g.ReachMap());
    ASSERT_GE(g.StepUntil([&] { return MainMenuControllEnable(g.game()) == 1; }, 600), 0);
    g.game().online().OpenProfileChooser(g.game());
    ASSERT_GE(g.StepUntil([&] { return g.t->Find<ChooseGender_Panel>()->FullyShown(); }, 120), 0);
    TestGame& t = *g.t;
    const View& v = g.game().engine.scene().view();
    const double px = v.w / g.game().engine.window_w();  // scene units per window pixel
    for (Change_Gender_Button* tile : t.game().engine.scene().All<Change_Gender_Button>()) {
      // The active tile writes its label in full white; the other one only faintly.
      if (!tile->is_active) TapOn(t, tile);
      g.Step(40);
      ASSERT_TRUE(t.Screenshot(std::string("profile_chooser_tiles_") + language));
      const double top = v.y + tile->y;
      double first = -1, last = -1;
      int white = 0;
      // Inside the tile's outline, where nothing behind the tile shows through.
      constexpr double kInset = 8;
      for (double sx = tile->x + kInset; sx < tile->x + Change_Gender_Button::kW - kInset; sx += px)
        for (const Pixel& p :
             PixelsIn(t, sx, top + Change_Gender_Button::kLabelBarTop + kInset, sx + px,
                      top + Change_Gender_Button::kLabelBarBottom - kInset))
          if (p.r > 225 && p.g > 225 && p.b > 225) {
            if (first < 0) first = sx;
            last = sx;
            ++white;
          }
      EXPECT_GT(white, 40);
      // A pixel's width of slack for where the letters' edges fall on the pixel grid.
      EXPECT_GE(first + px, tile->x + Change_Gender_Button::kLabelLeft);
      EXPECT_LE(last, tile->x + Change_Gender_Button::kLabelRight);
    }
  }
}

}  // namespace
}  // namespace zel::test
