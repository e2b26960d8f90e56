#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/WebModeButton.h"
#include "online/NetworkManager.h"

namespace zel::test {
namespace {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterWorld(t, 1, 5); }
  MultiPlayerButton* multi() { return t.Find<MultiPlayerButton>(); }
  SinglePlayerButton* single() { return t.Find<SinglePlayerButton>(); }
  double W() { return SceneOf(t).view().w; }
  int Rivalry() { return EventCount(t, "Kolo Zelmory", "Rywalizacja"); }

  TestGame t{PhoneMapOptions()};
};

TEST_F(MenuTest, TabsActOnThePressAndClickOnlyWhenTheyChange) {
  size_t sounds = t.game().audio.started().size();
  PressOn(t, multi());  // no release yet: the tab acts on the press
  ASSERT_NE(Menu(t), nullptr);
  EXPECT_EQ(multi()->pressedAlphaTarget, 1);
  EXPECT_EQ(single()->pressedAlphaTarget, 0);
  t.Frame();
  EXPECT_EQ(multi()->pressedAlpha, 1);  // the light follows at once
  EXPECT_EQ(Rivalry(), 1);
  t.Release(0, 0);
  EXPECT_EQ(CountOf(SoundsSince(t, sounds), "ClickSound"), 1);

  // The lit tab pressed again: no click, and its operation still runs (the menu stays).
  sounds = t.game().audio.started().size();
  TapOn(t, multi());
  EXPECT_EQ(CountOf(SoundsSince(t, sounds), "ClickSound"), 0);
  EXPECT_EQ(t.CountOf<MultiPlayerMenu>(), 1);
  EXPECT_EQ(Rivalry(), 1);

  TapOn(t, single());
  EXPECT_EQ(CountOf(SoundsSince(t, sounds), "ClickSound"), 1);
  EXPECT_EQ(single()->pressedAlphaTarget, 1);
  EXPECT_EQ(multi()->pressedAlphaTarget, 0);
  ASSERT_EQ(Menu(t)->animatingPanelSlideOut, 1);
  ASSERT_GE(t.RunUntil([&] { return Menu(t) == nullptr; }, 60), 0);
  EXPECT_EQ(t.CountOf<MenuScreenPart>(), 0);  // everything on it went with it
}

TEST_F(MenuTest, SlidesInFromTheRightSlowingDownAndCarriesTheModeButtons) {
  TapOn(t, multi());
  MultiPlayerMenu* m = Menu(t);
  ASSERT_NE(m, nullptr);
  const double k = std::min(1.1 * t.globals().scaleUI, 1.0);
  // Each step: 60 a frame, slowing within the last 400 units to 60 x / 400 + 0.1.
  double prev = m->x;
  int frames = 0;
  while (m->sliding_in() && frames < 200) {
    const double expected_speed = prev > 0 && prev < 400 ? 60 * prev / 400 + 0.1 : 60;
    t.Frame();
    ++frames;
    if (m->sliding_in() && prev > 0) {
      EXPECT_NEAR(prev - m->x, expected_speed, 1e-9) << prev;
    }
    auto* hs = t.Find<HotseatButton>();
    ASSERT_NE(hs, nullptr);
    if (m->sliding_in()) {
      EXPECT_NEAR(hs->x, m->x + W() / 2, 1e-9);  // moves with the panel
    }
    prev = m->x;
  }
  EXPECT_EQ(m->x, 0);
  EXPECT_NEAR(t.Find<HotseatButton>()->x, W() / 2, 1e-9);
  EXPECT_NEAR(t.Find<HotseatButton>()->y, m->y + 300 * k, 1e-9);
  EXPECT_NEAR(t.Find<WebModeButton>()->x, W() / 4, 1e-9);
  EXPECT_NEAR(t.Find<FbModeButton>()->x, 3 * W() / 4, 1e-9);
  EXPECT_NEAR(t.Find<FbModeButton>()->y, m->y + 750 * k, 1e-9);
  // One unit under the tabs' lower edge.
  EXPECT_NEAR(m->y, multi()->y + multi()->TabHeight() - 1, 1e-9);
}

TEST_F(MenuTest, TheMultiplayerTabDuringTheSlideOutStartsOverAndWhenInChangesNothing) {
  OpenMenu(t);
  MultiPlayerMenu* first = Menu(t);
  TapOn(t, multi());
  EXPECT_EQ(Menu(t), first);
  EXPECT_EQ(first->x, 0);

  TapOn(t, single());
  t.Frame(3);
  ASSERT_GT(first->x, 0);
  TapOn(t, multi());
  MultiPlayerMenu* fresh = Menu(t);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(t.CountOf<MultiPlayerMenu>(), 1);
  EXPECT_TRUE(fresh->sliding_in());
  EXPECT_GT(fresh->x, W() - 130);  // from the right edge, two frames in
  EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
  EXPECT_EQ(Rivalry(), 1);  // a fresh menu, no new event
}

TEST_F(MenuTest, BackKeySlidesTheMenuOutUnlessAScreenOrASignInTakesIt) {
  OpenMenu(t);
  // A panel that takes the key itself.
  auto* options = SceneOf(t).Create<TestOverlay>(MenuOverlayKind::Options_Panel, true);
  t.Back();
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);
  options->Destroy();

  // A sign-in overlay: hidden, the next give-up let pass, nothing else.
  auto* signin = SceneOf(t).Create<TestOverlay>(MenuOverlayKind::Google_Play, true);
  NetworkManager* nm = NetworkManager::Of(t.game());
  const int ignore = nm ? nm->ignore_popup : 0;
  t.Back();
  EXPECT_EQ(signin->hide_calls, 1);
  if (nm) {
    EXPECT_EQ(nm->ignore_popup, ignore + 1);
  }
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);
  signin->Destroy();

  // The hot-seat screen's cancel button takes the key: back to the mode buttons, menu stays.
  TapOn(t, t.Find<HotseatButton>());
  ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
  t.Back();
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);

  ASSERT_GE(t.RunUntil([&] { return t.CountOf<HotseatCancelButton>() == 0; }, 120), 0);
  const size_t sounds = t.game().audio.started().size();
  t.Back();
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 1);
  EXPECT_EQ(multi()->pressedAlphaTarget, 0);
  EXPECT_EQ(single()->pressedAlphaTarget, 1);
  EXPECT_EQ(CountOf(SoundsSince(t, sounds), "ClickSound"), 1);
  ASSERT_GE(t.RunUntil([&] { return Menu(t) == nullptr; }, 60), 0);
  // The same key press did not reach the map: the game did not quit.
  EXPECT_EQ(t.SceneName(), "world_1");
}

TEST_F(MenuTest, ModeButtonsRefusePressesWhileSlidingIn) {
  TapOn(t, multi());
  t.Frame(2);
  ASSERT_TRUE(Menu(t)->sliding_in());
  TapOn(t, t.Find<HotseatButton>());
  EXPECT_EQ(t.CountOf<HotseatPlayer>(), 0);
  ASSERT_GE(t.RunUntil([&] { return !Menu(t)->sliding_in(); }, 120), 0);
  EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
  for (auto* b : SceneOf(t).All<MultiplayerModeButton>()) EXPECT_FALSE(b->animatingHiding);
}

TEST_F(MenuTest, ChoosingHotSeatHidesTheModeButtonsAndBackToModeSelectionBringsThemBack) {
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  EXPECT_EQ(EventCount(t, "Kolo Zelmory", "Goracy telefon"), 1);
  EXPECT_EQ(t.CountOf<HotseatPlayer>(), 4);
  ASSERT_GE(t.RunUntil([&] { return t.CountOf<MultiplayerModeButton>() == 0; }, 60), 0);

  // With the mode buttons standing, going back makes no second set.
  ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
  Menu(t)->BackToModeSelection();
  Menu(t)->BackToModeSelection();
  EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
  for (auto* b : SceneOf(t).All<MultiplayerModeButton>()) EXPECT_EQ(b->fadingAlpha, 0);
  // They start fading in 0.4 s later, by 0.06 a frame.
  t.Frame(23);
  for (auto* b : SceneOf(t).All<MultiplayerModeButton>()) EXPECT_EQ(b->fadingAlpha, 0);
  t.Frame(1);
  for (auto* b : SceneOf(t).All<MultiplayerModeButton>()) EXPECT_NEAR(b->fadingAlpha, 0.06, 1e-9);
  ASSERT_GE(t.RunUntil([&] { return t.CountOf<HotseatPlayer>() == 0; }, 60), 0);
  EXPECT_EQ(t.CountOf<DeletePlayerObject>(), 0);
  EXPECT_EQ(t.CountOf<HotseatConfirm>(), 0);
  EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
  EXPECT_NE(Menu(t), nullptr);
}

}  // namespace
}  // namespace zel::test
