#include <gtest/gtest.h>

#include <algorithm>

#include "MapHarness.h"
#include "ads/Ad_Panel.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/OptionsEntries.h"
#include "worldmap/Options_Panel.h"
#include "worldmap/Sound_Button.h"

namespace zel::test {

namespace {

int MusicStarts(Game& g) {
  const auto& started = g.audio.started();
  return static_cast<int>(std::count(started.begin(), started.end(),
                                     std::make_pair(std::string("snd_world_loop"), true)));
}

void OpenOptions(TestGame& t) {
  TapOn(t, t.Find<OptionsButton>());
  ASSERT_EQ(t.CountOf<Options_Panel>(), 1);
  t.Frame(35);  // the 0.5 s fade-in
  ASSERT_DOUBLE_EQ(t.Find<Options_Panel>()->alpha, 1);
}

}  // namespace

TEST(OptionsPanel, SoundAndMusicSwitchedOffByTouchStayOffAfterARestart) {
  ScratchDir files;
  auto options = MapOptions();
  options.files_dir = files.path();
  {
    TestGame t(options);
    EnterWorld(t, 1, 0);
    Game& g = t.game();
    OpenOptions(t);
    const int starts = MusicStarts(g);

    auto* sound = t.Find<Sound_Button>();
    TapOn(t, sound);
    // A second tap while the knob slides is ignored.
    TapOn(t, sound);
    EXPECT_EQ(sound->is_active, 0);
    t.Frame(8);
    EXPECT_EQ(sound->change_state_animation, 0);
    EXPECT_DOUBLE_EQ(sound->button_drawx, sound->slide_size);
    EXPECT_EQ(g.globals.Sound, 0);

    auto* music = t.Find<Music_Button>();
    TapOn(t, music);
    t.Frame(8);
    EXPECT_EQ(music->is_active, 0);
    EXPECT_EQ(g.globals.Music, 0);
    EXPECT_EQ(t.Find<World_Room_Controller>()->MapMusicHandle(), -1);
    EXPECT_EQ(MusicStarts(g), starts);

    // On again: the loop starts from its beginning; off again for the restart.
    TapOn(t, music);
    t.Frame(8);
    EXPECT_EQ(MusicStarts(g), starts + 1);
    TapOn(t, music);
    t.Frame(8);
  }
  TestGame t(options);
  EnterWorld(t, 1, 0);
  EXPECT_EQ(t.game().userPreferences().sound, 0);
  EXPECT_EQ(t.game().userPreferences().music, 0);
  EXPECT_EQ(MusicStarts(t.game()), 0);  // the map comes up silent
  OpenOptions(t);
  EXPECT_EQ(t.Find<Sound_Button>()->is_active, 0);
  EXPECT_EQ(t.Find<Music_Button>()->is_active, 0);
  EXPECT_DOUBLE_EQ(t.Find<Music_Button>()->button_drawx, t.Find<Music_Button>()->slide_size);
}

TEST(OptionsPanel, ClosesByBackButtonOutsidePressOrBackKeyOnlyWhenNoPanelIsOnTop) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  Game& g = t.game();
  const View& v = g.engine.scene().view();

  TapOn(t, t.Find<OptionsButton>());
  EXPECT_EQ(MainMenuControllEnable(g), 0);
  t.Tap(v.x + 20, v.y + 20);  // during the fade-in: ignored
  t.Frame(35);
  ASSERT_FALSE(t.Find<Options_Panel>()->disapear_animation);

  // A privacy panel on top: no entry takes a press and the panel does not close.
  auto* privacy = g.engine.scene().Create<TestOverlay>(MenuOverlayKind::OptionsPrivacyPanel, true);
  t.Tap(v.x + 20, v.y + v.h - 20);
  TapOn(t, t.Find<RateAppButton>());
  t.Back();
  TapOn(t, t.Find<Options_Back_Button>());
  EXPECT_FALSE(t.Find<Options_Panel>()->disapear_animation);
  EXPECT_TRUE(t.device().opened_links.empty());
  privacy->Destroy();
  t.Frame();

  // A press just below the drawn panel counts as outside.
  auto* panel = t.Find<Options_Panel>();
  t.Tap(v.w / 2, v.y + panel->panel_pos_y + Options_Panel::kArtHeight * panel->scale + 5);
  EXPECT_TRUE(panel->disapear_animation);
  // On its way out the panel's entries take no press.
  TapOn(t, t.Find<RateAppButton>());
  TapOn(t, t.Find<Sound_Button>());
  EXPECT_TRUE(t.device().opened_links.empty());
  EXPECT_EQ(g.globals.Sound, 1);
  t.Frame(35);
  EXPECT_EQ(t.CountOf<Options_Panel>(), 0);
  EXPECT_EQ(t.CountOf<Sound_Button>(), 0);
  EXPECT_EQ(t.CountOf<Ad_Panel>(), 0);
  EXPECT_EQ(MainMenuControllEnable(g), 1);

  // The back button and the back key close it too; the map does not quit meanwhile.
  OpenOptions(t);
  TapOn(t, t.Find<Options_Back_Button>());
  t.Frame(35);
  EXPECT_EQ(t.CountOf<Options_Panel>(), 0);
  // The back key with a sign-in overlay showing hides it and closes the panel at once.
  OpenOptions(t);
  auto* sign_in = g.engine.scene().Create<TestOverlay>(MenuOverlayKind::Google_Play, true);
  t.Back();
  EXPECT_EQ(sign_in->hide_calls, 1);
  EXPECT_TRUE(t.Find<Options_Panel>()->disapear_animation);
  sign_in->Destroy();
  t.Frame(35);
  EXPECT_EQ(t.CountOf<Options_Panel>(), 0);
  EXPECT_EQ(t.device().quit_calls, 0);
}

TEST(OptionsPanel, EntriesOpenTheirPagesThroughTheLinkService) {
  struct Row {
    const char* language;
    bool polish;
  };
  for (Row row : {Row{"pl", true}, Row{"pt", false}}) {
    TestGame t(MapOptions(row.language));
    EnterWorld(t, 1, 0);
    const Globals& g = t.globals();
    OpenOptions(t);
    TapOn(t, t.Find<RateAppButton>());
    auto* banner = t.Find<Ad_Panel>();
    ASSERT_NE(banner, nullptr);
    const int frame = static_cast<int>(banner->frame);
    if (row.polish)
      EXPECT_EQ(frame, 4);
    else
      EXPECT_LE(frame, 3);
    TapOn(t, banner);
    // Without consent partners (the map tests ask none) the privacy entry opens the page.
    TapOn(t, t.Find<PolicyButton>());
    const std::string promo = frame <= 1 ? g.promoLinkA : frame <= 3 ? g.promoLinkB : g.promoLinkC;
    EXPECT_EQ(t.device().opened_links, (std::vector<std::string>{g.RateUsLink, promo, g.Policy}))
        << row.language;
  }
}

TEST(OptionsPanel, LinksThatAreNoWebOrStorePageAreNotOpened) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  struct Row {
    const char* link;
    bool opened;
  };
  const Row rows[] = {{"https://example.org/a", true},
                      {"HTTP://example.org/b", true},
                      {"market://details?id=x", true},
                      {"itms-apps://itunes/x", true},
                      {"file:///etc/passwd", false},
                      {"javascript:alert(1)", false},
                      {"https://example.org/a b", false},
                      {"https://", false},
                      {"", false}};
  for (const Row& row : rows) {
    t.device().opened_links.clear();
    t.globals().RateUsLink = row.link;
    OpenOptions(t);
    TapOn(t, t.Find<RateAppButton>());
    EXPECT_EQ(t.device().opened_links.size(), row.opened ? 1u : 0u) << row.link;
    t.Back();
    t.Frame(35);
  }
}

// Polish on the desktop, Russian (the longest texts) on a phone.
TEST(OptionsScreens, PanelWithItsTitleSwitchesBannerAndEntries) {
  for (const char* language : {"pl", "ru"}) {
    SCOPED_TRACE(language);
    TestGame t(MapOptions(language, true));
    EnterWorld(t, 1, 0);
    t.globals().Music = 0;  // the music knob shows off, the sound knob on
    OpenOptions(t);
    ASSERT_TRUE(t.Screenshot(std::string("options_panel_") + language));
    EXPECT_EQ(t.game().log.CountContaining("missing asset"), 0);
    const View& v = t.game().engine.scene().view();
    auto* panel = t.Find<Options_Panel>();
    // The on knob is green, the off knob grey, each at the left and right of its track.
    auto* sound = t.Find<Sound_Button>();
    auto* music = t.Find<Music_Button>();
    const Pixel on = PixelAt(t, sound->x + 55 * sound->xscale, v.y + sound->y);
    EXPECT_GT(on.g, on.r + 40);
    const Pixel off =
        PixelAt(t, music->x + (music->slide_size + 55) * music->xscale, v.y + music->y);
    EXPECT_LT(std::abs(off.r - off.b), 40);
    // Every entry lies inside the panel, in its order from the top, none overlapping the next.
    std::vector<Object*> column = {t.Find<Sound_Button>(),       t.Find<RateAppButton>(),
                                   t.Find<Ad_Panel>(),           t.Find<ChangeNameButton>(),
                                   t.Find<ChangeAvatarButton>(), t.Find<PolicyButton>()};
    const double top = panel->panel_pos_y, bottom = top + Options_Panel::kArtHeight * panel->scale;
    double last_bottom = top;
    for (Object* o : column) {
      ASSERT_NE(o, nullptr);
      const SpriteInfo* info = t.game().assets.Sprite(o->sprite);
      ASSERT_NE(info, nullptr) << o->sprite;
      const double o_top = o->y - info->origin_y * o->yscale;
      const double o_bottom = o_top + info->height * o->yscale;
      EXPECT_GE(o_top, last_bottom) << o->sprite;
      EXPECT_LE(o_bottom, bottom) << o->sprite;
      last_bottom = o_bottom;
    }
    // Each text entry writes its label in white on its art, and nothing of it spills past
    // the art's ends onto the panel.
    auto white_in = [&](double x1, double y1, double x2, double y2) {
      int n = 0;
      for (const Pixel& px : PixelsIn(t, x1, y1, x2, y2))
        if (px.r > 230 && px.g > 230 && px.b > 230) ++n;
      return n;
    };
    for (Object* o : std::vector<Object*>{t.Find<RateAppButton>(), t.Find<ChangeNameButton>(),
                                          t.Find<ChangeAvatarButton>(), t.Find<PolicyButton>()}) {
      const SpriteInfo* info = t.game().assets.Sprite(o->sprite);
      const double half = info->width / 2 * o->xscale;
      const double y1 = v.y + o->y + 35 * o->yscale, y2 = v.y + o->y + 95 * o->yscale;
      EXPECT_GT(white_in(o->x - half, y1, o->x + half, y2), 30) << o->sprite;
      EXPECT_EQ(white_in(o->x - half - 40, y1, o->x - half, y2) +
                    white_in(o->x + half, y1, o->x + half + 40, y2),
                0)
          << o->sprite;
    }
    // The title is written in white near the panel's top.
    EXPECT_GT(
        white_in(v.w / 2 - 150, v.y + panel->EntryY(60), v.w / 2 + 150, v.y + panel->EntryY(120)),
        30);
  }
}

}  // namespace zel::test
