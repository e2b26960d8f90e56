/*
 * Follows one scripted banner from its download during start-up, through the map and two hot-seat
 * rooms, to the end of the room in which it is shown. Each block builds on the state the one
 * before it left, so their order matters. Requests logged by the loopback server and the saved ads
 * data show what was asked for and counted, while object fields and one pixel show what is on
 * screen.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AfterLevelBanner.h"
#include "game/GameRoomFixture.h"
#include "game/Player.h"
#include "game/SeatActionState.h"
#include "game/SentenceSlot.h"
#include "support/ScreenProbe.h"

namespace zel::test {
namespace {

// Hot seat of two, entered from the map as the hot-seat setup does.
void EnterHotSeat(AdGame& g) {
  Globals& gl = g.game().globals;
  gl.currentBotType = -1;
  gl.roomIdInternet = -1;
  gl.players = SeatEntries(2);
  g.game().engine.GotoScene("Level");
  g.Step(4);
}

// Solves the sentence without touches: each hidden cell gets its own character as the answer. The
// seat's state and result must be set before ReportAction, which takes no arguments.
void SolveOnTurn(AdGame& g) {
  Game_Controller* ctl = g.t->Find<Game_Controller>();
  for (SentenceSlot* c : ctl->senetencePanel.get()->Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
  Player* p = ctl->SeatOnTurn();
  p->state = SeatActionState::SolutionSubmitted;
  p->action_result = 1;
  p->ReportAction();
}

TEST(AfterLevelBanner, WaitsForASolvedSentenceThenShowsWhereTheSeatsWere) {
  AdGame g({.draw = true, .server = [](AdServer& s) {
              s.PutImage("banner.png", AdServer::SolidPng(600, 160, 220, 40, 40));
              s.Script({{200, s.Record(5, "banner", "banner.png", "", "")}});
            }});
  // The banner object exists before its picture arrives, so the wait is for a loaded sprite.
  ASSERT_GE(g.StepUntil([&] {
    auto* b = g.t->Find<AfterLevelBanner>();
    return b && !b->sprite.empty();
  }),
            0);
  ASSERT_TRUE(g.ReachMap());

  // A game left unsolved keeps the banner, and no level request goes out meanwhile.
  for (int room = 0; room < 2; ++room) {
    EnterHotSeat(g);
    ASSERT_TRUE(g.t->Find<AfterLevelBanner>());
    EXPECT_EQ(g.t->Find<AfterLevelBanner>()->x, -1000) << "off screen until a solve";
    // Only the first room is left unsolved; the second stays open for the solve below.
    if (room == 0) g.game().engine.GotoScene("world_1");
    g.Step(2);
  }
  EXPECT_EQ(g.Queries(), (std::vector<std::string>{Query(1, 1), Query(3, 1)}));
  EXPECT_FALSE(g.AdsData().HasKey("General", "FinishedLevels"));

  SolveOnTurn(g);
  Game_Controller* ctl = g.t->Find<Game_Controller>();
  for (const auto& seat : ctl->players) EXPECT_EQ(seat.get()->disapear_animation, 1);
  EXPECT_EQ(ctl->senetencePanel.get()->playMoveDownAnimation, 1);
  g.Step(40);
  AfterLevelBanner* banner = g.t->Find<AfterLevelBanner>();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->AdIsReadyToShow, 1);
  EXPECT_EQ(banner->alpha, 1);

  const View& v = g.game().engine.scene().view();
  ASSERT_TRUE(g.t->Screenshot("ads_after_level_banner"));
  // The picture is 160 high, so 80 times the scale reaches its vertical middle.
  const double mid_y = v.y + AfterLevelBanner::adToShowPositionY + 80 * banner->yscale;
  EXPECT_LT(Distance(PixelAt(*g.t, v.x + v.w / 2, mid_y), {220, 40, 40}), 12);

  // Every tap clicks through again; the banner records nothing.
  for (int tap = 1; tap <= 2; ++tap) {
    g.t->Tap(v.x + v.w / 2, mid_y);
    g.Step(1);
    EXPECT_EQ(g.t->device().opened_links.size(), static_cast<std::size_t>(tap));
  }
  EXPECT_TRUE(WatchedAds(g.AdsData()).empty());

  // It ends with its game room; the next entry counts a level again.
  g.game().engine.GotoScene("world_1");
  g.Step(3);
  EXPECT_EQ(g.t->CountOf<AfterLevelBanner>(), 0);
  EnterHotSeat(g);
  // The value is still 1 because neither earlier room was counted.
  EXPECT_EQ(g.Queries().back(), Query(2, 1));
}

}  // namespace
}  // namespace zel::test
