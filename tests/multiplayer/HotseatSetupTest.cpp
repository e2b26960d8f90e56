/*
 * Drives the hot-seat setup screen by touch and back key in a booted test game, and checks both
 * what it shows and what it hands over. Taps change the seats, the play button follows the number
 * of taken seats, and pressing it fills the player list in the globals and puts up the cover that
 * leads to the Level scene. The back-key and localized-name tests catch the screen before it has
 * settled; the others let it settle first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "MultiplayerHarness.h"
#include "core/SceneCovers.h"

namespace zel::test {
namespace {

// Each test gets its own game, with blue (seat 0) and orange (seat 1) taken.
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterWorld(t, 1, 5);
    OpenHotSeatSetup(t);
  }
  HotseatConfirm* play() { return t.Find<HotseatConfirm>(); }

  TestGame t{PhoneMapOptions()};
};

bool InList(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

TEST_F(SetupTest, OpensWithBlueAndOrangeTakenInEqualGapsAndThePlayButtonLit) {
  const double w = SceneOf(t).view().w;
  const double a = Seat(t, 0)->FrameWidth();
  // The first seat's resting x is also the gap between seats and at both edges, so five gaps and
  // four frames fill the view: with w = 1000 and a = 200 the gap is 40 and the seats stand at 40,
  // 280, 520 and 760.
  const double gap = Seat(t, 0)->finalPosX;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    HotseatPlayer* s = Seat(t, i);
    EXPECT_EQ(s->colorId, i);
    EXPECT_NEAR(s->x, gap * (i + 1) + a * i, 1e-9);
    EXPECT_NEAR(s->y, Menu(t)->y + 300 * t.globals().scaleUI, 1e-9);
  }
  EXPECT_NEAR(w - (Seat(t, 3)->x + a), gap, 1e-9);
  EXPECT_TRUE(InList(t.game().ManProfiles, Seat(t, 0)->avatar));
  EXPECT_TRUE(InList(t.game().WomanProfiles, Seat(t, 1)->avatar));
  EXPECT_EQ(Seat(t, 2)->alpha, 0);  // empty: only the plus picture shows
  EXPECT_EQ(play()->alphaTarget, 1);
  EXPECT_EQ(play()->alpha, 1);
}

// Seats are toggled by touch: an empty seat is tapped, a taken one's remove button.
TEST(HotseatSetup, AddAndRemoveSequencesGiveSeatsNamesGendersAndEntries) {
  // ready, genders and names are indexed by seat; turns lists the taken seats in order.
  struct Case {
    const char* what;
    std::vector<int> toggles;
    std::vector<int> ready, genders;
    std::vector<std::string> names;
    std::vector<int> turns;  // of the entries handed over; empty: the play button refuses
  };
  const std::string G = "GRACZ ";
  // Names count the taken seats from the left, so orange in seat 1 turns from GRACZ 2 into GRACZ 1
  // once blue is freed. Adding a player flips the seat's gender between 1 and 2, and freeing
  // leaves it: green starts at 2, becomes 1 on the first add, stays 1 when freed and is 2 again on
  // the second add.
  const std::vector<Case> cases = {
      {"as it opens", {}, {1, 1, 0, 0}, {1, 2, 2, 1}, {G + "1", G + "2", "", ""}, {0, 1}},
      {"purple added", {3}, {1, 1, 0, 1}, {1, 2, 2, 2}, {G + "1", G + "2", "", G + "3"}, {0, 1, 3}},
      {"green added: a man",
       {2},
       {1, 1, 1, 0},
       {1, 2, 1, 1},
       {G + "1", G + "2", G + "3", ""},
       {0, 1, 2}},
      {"all four",
       {2, 3},
       {1, 1, 1, 1},
       {1, 2, 1, 2},
       {G + "1", G + "2", G + "3", G + "4"},
       {0, 1, 2, 3}},
      {"blue freed renames orange", {0}, {0, 1, 0, 0}, {1, 2, 2, 1}, {"", G + "1", "", ""}, {}},
      {"blue and green", {1, 2}, {1, 0, 1, 0}, {1, 2, 1, 1}, {G + "1", "", G + "2", ""}, {0, 2}},
      {"green added, freed and added again: a woman",
       {2, 2, 2},
       {1, 1, 1, 0},
       {1, 2, 2, 1},
       {G + "1", G + "2", G + "3", ""},
       {0, 1, 2}},
      {"blue freed and taken back: a woman",
       {0, 0},
       {1, 1, 0, 0},
       {2, 2, 2, 1},
       {G + "1", G + "2", "", ""},
       {0, 1}},
      {"the starting two freed", {0, 1}, {0, 0, 0, 0}, {1, 2, 2, 1}, {"", "", "", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game per case, because a seat's gender depends on the toggles made before.
    TestGame t(PhoneMapOptions());
    EnterWorld(t, 1, 5);
    OpenHotSeatSetup(t);
    std::vector<std::string> before(4);
    for (int seat : c.toggles) {
      before[seat] = Seat(t, seat)->avatar;
      ToggleSeat(t, seat);
      // A player added gets a portrait no seat holds, its own previous one included.
      if (Seat(t, seat)->ready == 1) {
        EXPECT_NE(Seat(t, seat)->avatar, before[seat]);
      }
    }
    std::set<std::string> held;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      HotseatPlayer* s = Seat(t, i);
      EXPECT_EQ(s->ready, c.ready[i]);
      EXPECT_EQ(s->gender, c.genders[i]);
      EXPECT_EQ(s->playerName, c.names[i]);
      // ready is 0 or 1 here, so it doubles as the expected opacity of a settled seat.
      EXPECT_EQ(s->alpha, c.ready[i]);
      if (s->ready != 1) continue;
      EXPECT_TRUE(
          InList(s->gender == 1 ? t.game().ManProfiles : t.game().WomanProfiles, s->avatar));
      EXPECT_TRUE(held.insert(s->avatar).second) << s->avatar << " held twice";
    }

    // Stale globals of an earlier game are overwritten.
    Globals& g = t.globals();
    g.currentBotType = 2;
    g.roomIdInternet = 7;
    g.reconectInternetMode = 1;
    g.players = {Record{{"name", "OLD"}}};
    TapOn(t, t.Find<HotseatConfirm>());
    // A refused press must leave the stale values as they are: one old player and bot type 2.
    if (c.turns.empty()) {
      EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
      EXPECT_EQ(g.players.size(), 1u);
      EXPECT_EQ(g.currentBotType, 2);
      continue;
    }
    EXPECT_EQ(g.currentBotType, -1);
    EXPECT_EQ(g.roomIdInternet, -1);
    EXPECT_EQ(g.reconectInternetMode, 0);
    ASSERT_EQ(g.players.size(), c.turns.size());
    for (size_t e = 0; e < c.turns.size(); ++e) {
      const Record& entry = g.players[e];
      HotseatPlayer* s = Seat(t, c.turns[e]);
      // The turn is the seat index, while the name follows the entry's position: with blue and
      // orange and purple taken, the third entry has turn 3 and name GRACZ 3; with blue and green,
      // the second has turn 2 and name GRACZ 2.
      EXPECT_EQ(entry["turn"], c.turns[e]);
      EXPECT_EQ(entry["name"], G + std::to_string(e + 1));
      EXPECT_EQ(entry["name"], s->playerName);
      EXPECT_EQ(entry["gender"], s->gender);
      EXPECT_EQ(entry["avatar"], s->avatar);
    }
    EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 1);
  }
}

TEST_F(SetupTest, AFreedSeatCountsAtOnceAndThePlayButtonFollowsWithinATenth) {
  HotseatPlayer* blue = Seat(t, 0);
  TapOn(t, blue->deletePlayerButton.get());
  // Released: free for the count while its animations still run.
  EXPECT_EQ(blue->ready, 0);
  EXPECT_EQ(blue->alpha, 1);
  EXPECT_EQ(play()->TakenSeats(), 1);
  EXPECT_GE(t.RunUntil([&] { return play()->alphaTarget == 0; }, 6), 0);
  // Orange is renamed once the remove button has hidden.
  ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
  EXPECT_EQ(Seat(t, 1)->playerName, "GRACZ 1");

  // One player: the play button does nothing.
  TapOn(t, play());
  t.Frame(30);
  EXPECT_EQ(t.CountOf<LeaveRoomAnimation>(), 0);
  // A refused press must not switch the button off, as it has to work once a second player joins.
  EXPECT_EQ(play()->steeringEnabled, 1);

  TapOn(t, Seat(t, 3));
  EXPECT_GE(t.RunUntil([&] { return play()->alphaTarget == 1; }, 6), 0);
}

TEST_F(SetupTest, PlayStartsTheGameBehindTheCoverAFifthOfASecondLater) {
  TapOn(t, play());
  ASSERT_EQ(t.CountOf<LeaveRoomAnimation>(), 1);
  // The mode is not switched at the press; it is found set once the Level scene is reached.
  EXPECT_EQ(t.globals().IsMultiplayerGameMode, 0);
  // The release's own frame is the first of the wait.
  const int frames = t.RunUntilScene("Level", 60);
  EXPECT_EQ(frames + 1, LeaveRoomAnimation::LeaveFrames());
  EXPECT_EQ(t.globals().IsMultiplayerGameMode, 1);
}

TEST_F(SetupTest, BackKeyBeforeTheCancelButtonHasFadedInDoesNothing) {
  // SetUp leaves a cancel button that already takes presses, so the screen is closed and opened
  // again to get a new one.
  Menu(t)->BackToModeSelection();
  // The old seats must be gone, or they would be counted with the new four.
  ASSERT_GE(t.RunUntil([&] { return t.CountOf<HotseatPlayer>() == 0; }, 120), 0);
  ASSERT_GE(t.RunUntil([&] { return t.Find<HotseatButton>()->fadingAlpha == 1; }, 120), 0);
  TapOn(t, t.Find<HotseatButton>());
  ASSERT_NE(t.Find<HotseatCancelButton>(), nullptr);
  ASSERT_EQ(t.Find<HotseatCancelButton>()->steeringEnabled, 0);
  t.Back();
  EXPECT_EQ(t.CountOf<HotseatPlayer>(), 4);
  for (HotseatPlayer* s : SceneOf(t).All<HotseatPlayer>()) EXPECT_FALSE(s->animatingFadeOut);
  // The ignored key must not fall through to the menu, which would slide out.
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);
}

TEST(HotseatSetupNames, LocalizedNamesFadeInOverTheStartingOnes) {
  TestGame t(PhoneMapOptions("pt"));
  EnterWorld(t, 1, 5);
  // OpenHotSeatSetup would wait until updateName is 0, when the name change is already over.
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  HotseatPlayer* blue = Seat(t, 0);
  EXPECT_EQ(blue->playerName, "GRACZ 1");
  EXPECT_EQ(blue->updateName, 1);
  // Out by 0.1 a frame (the release's frame took the first step), the swap, in by 0.1.
  t.Frame(9);
  EXPECT_EQ(blue->playerName, "JOGADOR 1");
  // Ten steps of 0.1 take the opacity from 1 to about 0; the tolerance covers the rounding of
  // repeated subtraction.
  EXPECT_NEAR(blue->playerNameAlpha, 0, 1e-9);
  ASSERT_GE(t.RunUntil([&] { return blue->updateName == 0; }, 20), 0);
  EXPECT_EQ(blue->playerNameAlpha, 1);
  EXPECT_EQ(Seat(t, 1)->playerName, "JOGADOR 2");
}

}  // namespace
}  // namespace zel::test
