// The connection popup over the multiplayer menu, against a real server on this machine.
#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "online/NoNetworkPopUp.h"
#include "online/NoNetworkPopUpButton.h"
#include "server/GameServer.h"

namespace zel::test {
namespace {

constexpr int kUploadCode = 5;

TEST(MenuPopup, OkOverTheHotSeatScreenBringsTheModeButtonsBack) {
  GameServer server("test-salt");
  // The map's progress upload gets no answer: about 8 s later the request is given up.
  server.SetPlayerFault(kUploadCode, GameServer::Fault::Hang());
  ASSERT_TRUE(server.Start());
  {
    TestGame::Options o = PhoneMapOptions();
    const std::string url = server.BaseUrl();
    // The old wire is copied into the lambda before o.wire is replaced, and runs last, once the
    // config points at the local server.
    o.wire = [wire = o.wire, url](Game& g) {
      g.config.build.progress_salt = "test-salt";
      g.config.build.server_host_pl = url;
      g.config.build.server_host_other = url;
      wire(g);
    };
    TestGame t(o);
    // Set before the map is entered, because it is the map's upload that the server leaves
    // hanging.
    t.globals().googlePlayerId = "123";
    t.globals().playerName = "ALA";
    t.globals().SaveUserProgress = 1;
    EnterWorld(t, 1, 5);
    OpenHotSeatSetup(t);
    // No mode button stands now, so the three found at the end are a new set.
    ASSERT_EQ(t.CountOf<MultiplayerModeButton>(), 0);

    // 900 frames are 15 s at 60 a second, enough for the give-up after about 8 s.
    ASSERT_GE(t.RunUntil([&] { return t.Find<NoNetworkPopUp>() != nullptr; }, 900), 0);
    EXPECT_EQ(t.Find<NoNetworkPopUp>()->textType,
              static_cast<int>(NetworkPopupKind::ServerProblem));
    // The popup can exist before its button takes presses, so the tap waits.
    ASSERT_GE(t.RunUntil([&] { return t.Find<NoNetworkPopUpButton>()->takes_presses == 1; }, 60),
              0);
    TapOn(t, t.Find<NoNetworkPopUpButton>());

    ASSERT_GE(
        t.RunUntil(
            [&] { return t.CountOf<NoNetworkPopUp>() == 0 && t.CountOf<HotseatPlayer>() == 0; },
            120),
        0);
    EXPECT_EQ(t.CountOf<HotseatConfirm>(), 0);
    EXPECT_EQ(t.CountOf<HotseatCancelButton>(), 0);
    EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
    ASSERT_NE(Menu(t), nullptr);
    EXPECT_FALSE(Menu(t)->sliding_in());
    EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);
  }
  // The scope above has destroyed the game by now; the held request is let go before the server
  // stops.
  server.ReleaseHangs();
  server.Stop();
}

}  // namespace
}  // namespace zel::test
