/*
 * Builds rooms from different setups and checks who sits where, whose turn it is and which wheel
 * is loaded. A bot type gives a single-player table, player entries alone give a hot seat, and a
 * room id with entries gives a local and a remote network seat. The controller seats the players
 * and loads the wheel while the room is built, so most tests read the result at once. The last one
 * runs frames, because seat scales change over time.
 */
#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "core/Wheels.h"
#include "game/Bot.h"
#include "game/Player_Network.h"
#include "game/Wheel.h"

namespace zel::test {
namespace {

// A bot_type of -1 means no bots, and entries of 0 means no player entries. The size of xs is also
// the number of seats expected.
struct SeatingCase {
  const char* what;
  int bot_type;
  int entries;
  int room_id;
  std::vector<double> xs;
  long long wheel_type;
};

TEST(Seating, SeatsPlacesAndWheelByMode) {
  const std::vector<SeatingCase> cases = {
      {"normal level", 1, 0, -1, {8, 188, 368, 548}, 1},
      {"mini-boss level", 2, 0, -1, {38, 278, 518}, 2},
      {"boss level", 3, 0, -1, {118, 438}, 3},
      {"hot seat of two", -1, 2, -1, {118, 438}, MultiplayerWheelType},
      {"hot seat of four", -1, 4, -1, {8, 188, 368, 548}, MultiplayerWheelType},
  };
  for (const SeatingCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoomSetup setup;
    setup.bot_type = c.bot_type;
    setup.players = SeatEntries(c.entries);
    Room room(setup);
    Game_Controller& ctl = room.ctl();
    // Stops here on a wrong count, since the loop below reaches a seat for every expected x.
    ASSERT_EQ(ctl.players.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      Player& p = room.seat(static_cast<int>(i));
      EXPECT_EQ(p.x, c.xs[i]);
      EXPECT_EQ(p.y, 100);
      EXPECT_EQ(p.id_player, static_cast<int>(i));
      // Only the first seat is on turn; in single player it is the human, the rest bots.
      EXPECT_EQ(p.isYourTurn, i == 0 ? 1 : 0);
      // The condition covers the whole && expression: seat 1 of the boss level gives 1, while seat
      // 1 of a hot seat gives 0 because bot_type is -1.
      EXPECT_EQ(p.isBot, c.bot_type != -1 && i > 0 ? 1 : 0);
    }
    EXPECT_EQ(ctl.turn, 0);
    EXPECT_EQ(ctl.wheel_values, load_wheel_from_file(room.game(), 1, c.wheel_type));
    // The wheel is built but hidden: no query finds it.
    EXPECT_FALSE(room.t->game().engine.scene().Exists<Wheel>());
    // The controller's own reference still reaches the hidden wheel, which must hold one built
    // piece for each wheel value.
    EXPECT_EQ(ctl.wheel.get()->built_pieces(), static_cast<int>(ctl.wheel_values.size()));
  }
}

TEST(Seating, HotSeatTakesNamesPortraitsAndTurnNumbersFromEntries) {
  RoomSetup setup;
  setup.players = SeatEntries(3);
  setup.players[1]["turn"] = "2";  // numbers may arrive as text
  Room room(setup);
  EXPECT_EQ(room.seat(0).name, "GRACZ 1");
  EXPECT_EQ(room.seat(2).profile_avatar, "spr_profile_man_2");
  // The number comes from the entry's turn, not from the place in the list: index 1 with turn "2"
  // becomes player 2, and its background sprite follows that number.
  EXPECT_EQ(room.seat(1).id_player, 2);
  EXPECT_EQ(room.seat(1).sprite, "spr_avatar_bg_2");
}

TEST(Seating, WebModeSeatsLocalAndRemoteWithPortraitIndex) {
  RoomSetup setup;
  setup.room_id = 77;
  setup.player_name = "Ola";
  // Gender picks the portrait list and avatar the index in it, given once as text and once as a
  // number. Gender 2 with "4" reads WomanProfiles[4]; gender 1 with 12 falls outside ManProfiles.
  setup.players = {Record{{"name", "Ola"}, {"gender", 2}, {"avatar", "4"}, {"turn", 0}},
                   Record{{"name", "Jan"}, {"gender", 1}, {"avatar", 12}, {"turn", 1}}};
  Room room(setup);
  Player& local = room.seat(0);
  Player& remote = room.seat(1);
  EXPECT_NE(dynamic_cast<Player_Network_Local*>(&local), nullptr);
  EXPECT_NE(dynamic_cast<Player_Network_Remote*>(&remote), nullptr);
  EXPECT_EQ(local.name, "OLA");
  EXPECT_EQ(local.profile_avatar, room.game().WomanProfiles[4]);
  // An index the list does not hold gives its first portrait.
  EXPECT_EQ(remote.profile_avatar, room.game().ManProfiles[0]);
  // A remote person's seat carries the bot flag too, so isBot alone does not tell a computer
  // player.
  EXPECT_EQ(remote.isBot, 1);
}

TEST(Seating, BotsShowNamesAndPortraitsNoOtherSeatShows) {
  RoomSetup setup;
  setup.bot_type = 1;
  Room room(setup);
  std::vector<std::string> names, portraits;
  for (int i = 0; i < 4; ++i) {
    names.push_back(room.seat(i).name);
    portraits.push_back(room.seat(i).profile_avatar);
  }
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(names[static_cast<size_t>(i)].empty());
    // Compares each seat with those before it, so all six pairs of the four seats are covered, the
    // human's included.
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(names[static_cast<size_t>(i)], names[static_cast<size_t>(j)]);
      EXPECT_NE(portraits[static_cast<size_t>(i)], portraits[static_cast<size_t>(j)]);
    }
  }
}

TEST(Seating, NoBotTypeAndNoEntriesGivesFallbackWheelAndNoTurn) {
  Room room(RoomSetup{});
  EXPECT_TRUE(room.ctl().players.empty());
  // With nobody seated the turn is -1, which must not be used as an index into players.
  EXPECT_EQ(room.ctl().turn, -1);
  EXPECT_EQ(room.ctl().wheel_values, load_wheel_from_file(room.game(), 1, FallbackWheelType));
}

TEST(Seating, SeatOnTurnGrowsAndTheOthersShrinkAtOneUnitPerSecond) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  Player& a = room.seat(0);
  Player& b = room.seat(1);
  // Long enough for both scales to settle at their ends before the turn changes.
  room.t->Frame(60);
  EXPECT_DOUBLE_EQ(a.current_scale, a.zoom_in_scale);
  EXPECT_DOUBLE_EQ(b.current_scale, 0.8 * b.zoom_in_scale);
  room.ctl().StartNextTurn();
  // 0.2 of a scale unit at 1 per second: twelve frames.
  room.t->Frame(11);
  EXPECT_GT(b.current_scale, b.zoom_out_scale);
  EXPECT_LT(b.current_scale, b.zoom_in_scale);
  // The thirteenth frame is one more than needed, so the scales must stop exactly at their limits
  // and not run past them.
  room.t->Frame(2);
  EXPECT_DOUBLE_EQ(b.current_scale, b.zoom_in_scale);
  EXPECT_DOUBLE_EQ(a.current_scale, a.zoom_out_scale);
}

}  // namespace
}  // namespace zel::test
