#include <gtest/gtest.h>

#include "ads/Ad_Panel.h"
#include "multiplayer/MultiplayerHarness.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/Options_Panel.h"

namespace zel::test {

// The events of the start-up, the map's menus and the options banner on a phone, each sent
// once with its exact texts; the game-end events have their own tests with the game room.
TEST(AnalyticsEvents, StartUpMenusAndBannerEachSendTheirEventOnce) {
  TestGame t(PhoneMapOptions("pl"));
  EnterWorld(t, 1, 0);
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  t.Frame(60);
  t.Back();
  t.Frame(60);
  t.Back();
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1 && !Menu(t); }, 300), 0);
  TapOn(t, t.Find<OptionsButton>());
  t.Frame(35);
  TapOn(t, t.Find<Ad_Panel>());

  std::vector<std::string> sent;
  for (const auto& e : t.scripted().analytics->events) {
    EXPECT_FALSE(e.has_label_and_value) << e.category;
    sent.push_back(e.category + "|" + e.action);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "Inicjalizacja|Inicjalizacja", "Kolo Zelmory|Rywalizacja",
                      "Kolo Zelmory|Goracy telefon", "Kolo Zelmory|Brantovy Klikniecie"}));
  EXPECT_EQ(t.scripted().analytics->starts.size(), 1u);
}

TEST(AnalyticsEvents, TheDesktopBuildSendsNothing) {
  TestGame t(MapOptions("pl"));
  EnterWorld(t, 1, 0);
  TapOn(t, t.Find<OptionsButton>());
  t.Frame(35);
  TapOn(t, t.Find<Ad_Panel>());
  EXPECT_TRUE(t.scripted().analytics->events.empty());
  EXPECT_TRUE(t.scripted().analytics->starts.empty());
  EXPECT_EQ(t.device().opened_links, (std::vector<std::string>{t.globals().promoLinkC}));
}

}  // namespace zel::test
