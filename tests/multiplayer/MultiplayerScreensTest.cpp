#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "WebGameHarness.h"
#include "core/SceneCovers.h"
#include "game/EndPanelButtons.h"
#include "game/GameRoomFixture.h"
#include "game/ScreenChecks.h"
#include "game/Start_Button.h"
#include "game/Timer.h"
#include "game/Win_Panel.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/MultiplayerLayout.h"
#include "multiplayer/WebModeButton.h"
#include "multiplayer/WebModeCaption.h"
#include "multiplayer/WebModePlayer.h"

namespace zel::test {
namespace {

// A seat's name, in white, lies on its frame's name band (34 units high, 12 in from the
// frame's sides), with room above and below.
void ExpectNameOnBand(const ScreenImage& shot, double left, double top, double width) {
  const double band = top + mp::kSeatNameY;
  const std::optional<Box> name =
      shot.BoxOf(left, band - 24, left + width, top + mp::kSeatFrameH, Rgb{255, 255, 255}, 40);
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->Inside({left + 12, band - 17, left + width - 12, band + 17}, 3))
      << name->y1 - top << ".." << name->y2 - top;
}

TEST(MultiplayerScreens, MenuHotSeatSetupWithFourSeatsAndATurnWithItsTimer) {
  {
    TestGame t(PhoneMapOptions("pl", true));
    EnterWorld(t, 1, 5);
    OpenMenu(t);
    t.Frame(30);
    EXPECT_TRUE(t.Screenshot("multiplayer_menu"));
    {
      // The three mode buttons, each an orange face with its icon above it.
      const ScreenImage shot = t.Grab();
      const double s = t.globals().scaleUI;
      std::vector<MultiplayerModeButton*> buttons = {
          t.Find<HotseatButton>(), t.Find<WebModeButton>(), t.Find<FbModeButton>()};
      for (MultiplayerModeButton* b : buttons) {
        ASSERT_NE(b, nullptr);
        const double cy = b->y + SceneOf(t).view().y;  // screen-fixed
        EXPECT_GT(shot.ShareLike(b->x - 50, cy - 12, b->x + 50, cy + 12, Rgb{255, 138, 0}, 70),
                  0.3);
        const double icon = cy - MultiplayerModeButton::kIconRise * s;
        EXPECT_GE(shot.Colours(b->x - 30, icon - 30, b->x + 30, icon + 30), 5);
      }
    }
    TapOn(t, t.Find<HotseatButton>());
    ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
    ToggleSeat(t, 2);
    ToggleSeat(t, 3);
    t.Frame(10);
    EXPECT_TRUE(t.Screenshot("hotseat_setup_four_seats"));
    // Four seats, each a framed portrait with its name.
    const ScreenImage shot = t.Grab();
    const auto seats = SceneOf(t).All<HotseatPlayer>();
    ASSERT_EQ(seats.size(), 4u);
    for (HotseatPlayer* p : seats) {
      const double top = p->y + SceneOf(t).view().y;
      EXPECT_GE(shot.Colours(p->x, top, p->x + p->FrameWidth(), top + p->FrameHeight()), 8)
          << "seat " << p->colorId;
      ExpectNameOnBand(shot, p->x, top, p->FrameWidth());
    }
  }
  RoomSetup setup;
  setup.players = SeatEntries(3);
  setup.draw = true;
  Room room(setup);
  TestGame& t = *room.t;
  ASSERT_GE(t.RunUntil(
                [&] {
                  // Fully shown, and the room's entry cover is gone from over it.
                  return t.Find<Start_Button>() && t.Find<Start_Button>()->fade >= 1 &&
                         t.CountOf<EnterRoomAnimation>() == 0;
                },
                120),
            0);
  EXPECT_TRUE(t.Screenshot("hotseat_hand_over"));
  ExpectHandOverShows(t.Grab(), *t.Find<Start_Button>(), t.game().engine.scene().view());
  TapOn(t, t.Find<Start_Button>());
  ASSERT_GE(t.RunUntil([&] { return t.Find<Timer>() != nullptr; }, 120), 0);
  t.RunUntil([&] { return t.Find<Timer>()->CurrentTime <= 38.4; }, 60 * 60);
  EXPECT_TRUE(t.Screenshot("hotseat_turn_timer"));
  // The timer's plate with the seconds left in yellow.
  const Timer& timer = *t.Find<Timer>();
  const SpriteInfo* art = t.game().assets.Sprite(timer.art);
  ASSERT_NE(art, nullptr);
  const double x1 = timer.x - art->origin_x, y1 = timer.y - art->origin_y;
  EXPECT_GT(t.Grab().ShareLike(x1, y1, x1 + art->width, y1 + art->height, Rgb{255, 211, 26}, 40),
            0.03);
}

// An online game won by this device's player: the winner's portrait, the money won under
// it and the back button under that, each clear of the next.
TEST(MultiplayerScreens, AnOnlineWinStacksTheWinnerTheMoneyAndTheBackButton) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  setup.room_id = 5;
  setup.player_name = "GRACZ 1";  // this device plays the first seat
  setup.draw = true;
  Room room(setup);
  TestGame& t = *room.t;
  t.Frame(40);
  room.ctl().Seat(0)->currentMoney = 1250;
  // What the solved check does online before the panel: the turn timer leaves.
  for (Timer* timer : t.game().engine.scene().All<Timer>()) timer->SlideOut();
  room.ctl().ShowWinPanel();
  const Win_Panel* panel = t.Find<Win_Panel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->show_money);
  const Back_Button2* back = t.Find<Back_Button2>();
  ASSERT_NE(back, nullptr);
  const View& v = t.game().engine.scene().view();
  const double h = v.y + v.h;
  const Box button{back->x - back->plate_width / 2, back->y - back->plate_height / 2,
                   back->x + back->plate_width / 2, back->y + back->plate_height / 2};
  // Through the money's growth and shrink back, frame by frame, with room to spare.
  int seen = 0;
  for (int i = 0; i < 200; ++i) {
    t.Frame();
    const std::optional<Box> money =
        t.Grab().BoxOf(0, h - 260, v.w, button.y1 + 20, Rgb{247, 188, 29}, 20);
    if (!money || money->x2 - money->x1 < 150) continue;
    ++seen;
    EXPECT_LT(money->y2 + 6, button.y1) << "frame " << i;
  }
  EXPECT_GT(seen, 100);
  EXPECT_TRUE(t.Screenshot("online_win_own"));
}

TEST(MultiplayerScreens, WebSearchWithOneOpponentThenTheOwnTurn) {
  WebGame w(
      1, [](GameServer& s) { s.SetRoomRules({.capacity = 3}); }, true);
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return Menu(*w.a) && Menu(*w.a)->webPlayers.size() == 4; }, 120), 0);
  JoinRoom(w.server, "777", "OLGA");
  WebModePlayer* olga = Menu(*w.a)->webPlayers[1].get();
  ASSERT_GE(w.Until([&] { return olga->NameShown(); }, 8 * 60), 0);
  // The own seat and the one found show their names; the two seats left roll on.
  EXPECT_EQ(Menu(*w.a)->webPlayers[0]->playerName, "ADAM");
  EXPECT_EQ(olga->playerName, "OLGA");
  EXPECT_TRUE(Menu(*w.a)->webPlayers[2]->animatingSearching);
  EXPECT_EQ(w.a->Find<WebModeCaption>()->text_key, "fast_game_searching_players");
  EXPECT_TRUE(w.a->Screenshot("web_search_one_opponent"));
  const ScreenImage shot = w.a->Grab();
  for (WebModePlayer* seat : {Menu(*w.a)->webPlayers[0].get(), olga}) {
    SCOPED_TRACE(seat->playerName);
    ExpectNameOnBand(shot, seat->x - seat->FrameWidth() / 2, seat->y + SceneOf(*w.a).view().y,
                     seat->FrameWidth());
  }

  // The third player comes: the room starts with this device's player on turn, its time
  // running.
  JoinRoom(w.server, "778", "PIOTR");
  ASSERT_GE(w.Until([&] { return w.a->SceneName() == "Level"; }, 10 * 60), 0);
  ASSERT_GE(w.Until([&] { return w.a->Find<Timer>() != nullptr; }, 120), 0);
  w.Step(30);
  EXPECT_EQ(Ctl(*w.a)->players.size(), 3u);
  EXPECT_TRUE(w.a->Screenshot("web_game_own_turn"));
}

}  // namespace
}  // namespace zel::test
