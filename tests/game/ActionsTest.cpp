/*
 * Plays single actions in a game room and checks what they do to money, turn, board, buttons and
 * widgets. Room.Report hands over a seat state with its result, as if the seat on turn had just
 * done it, and the effects are read back at once. A consonant is paid by the piece reported before
 * it, so WheelStopped has to come before ConsonantPicked.
 */
#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "game/ConsonantsKeyboard.h"
#include "game/VowelsKeyboard.h"

namespace zel::test {
namespace {

// Hot seat of two human seats: every action comes from the test, nothing acts by itself.
RoomSetup TwoPeople(const char* sentence = "ALA MA#KOTA I PSA") {
  RoomSetup setup;
  setup.sentence = sentence;
  setup.players = SeatEntries(2);
  return setup;
}

TEST(Actions, WheelPiecesChangeMoneyAndEndTheTurn) {
  struct Case {
    const char* what;
    CashType type;
    long long value, before, after;
    bool turn_ends;
  };
  // Percent losses round down to whole money: 50 % of 755 leaves 377, 50 % of 1 leaves 0. Fixed
  // losses stop at 0, so 300 minus 500 is 0 and not -200. Cash and hint pieces pay nothing by
  // themselves and keep the turn.
  const std::vector<Case> cases = {
      {"bankrupt", CashType::Wheel_Bankrupt, 0, 755, 0, true},
      {"half of 755", CashType::Wheel_Minus_Percent, 50, 755, 377, true},
      {"half of 1", CashType::Wheel_Minus_Percent, 50, 1, 0, true},
      {"minus 500 from 300", CashType::Wheel_Minus_Cash, 500, 300, 0, true},
      {"minus 500 from 500", CashType::Wheel_Minus_Cash, 500, 500, 0, true},
      {"minus 500 from 800", CashType::Wheel_Minus_Cash, 500, 800, 300, true},
      {"lose turn", CashType::Wheel_LoseTurn, 0, 400, 400, true},
      {"cash", CashType::Wheel_Cash, 250, 400, 400, false},
      {"hint", CashType::Wheel_Hint, 1, 400, 400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room room(TwoPeople());
    Player& p = room.seat(0);
    p.currentMoney = c.before;
    room.Report(SeatActionState::WheelStopped, Piece(c.type, c.value));
    EXPECT_EQ(p.currentMoney, c.after);
    // The text shown for the money is stored beside the number, so both have to change together.
    EXPECT_EQ(p.currentMoneyString, format_money(room.game(), c.after));
    EXPECT_EQ(room.ctl().turn, c.turn_ends ? 1 : 0);
    // A piece that lets the seat go on opens the consonant keyboard for it.
    EXPECT_EQ(room.t->CountOf<ConsonantsKeyboard>(), c.turn_ends ? 0 : 1);
  }
}

TEST(Actions, ConsonantPaysPieceValueForEveryCellAndAMissEndsTheTurn) {
  Room room(TwoPeople());
  Player& p = room.seat(0);
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 250));
  room.Report(SeatActionState::ConsonantPicked, "L");  // one cell
  EXPECT_EQ(p.currentMoney, 250);
  EXPECT_EQ(room.ctl().turn, 0);
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 250));
  room.Report(SeatActionState::ConsonantPicked, "Z");  // no cell
  EXPECT_EQ(p.currentMoney, 250);
  EXPECT_EQ(room.ctl().turn, 1);

  RoomSetup three_s = TwoPeople("SOS MA#SENS");
  Room room2(three_s);
  room2.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, 250));
  room2.Report(SeatActionState::ConsonantPicked, "S");
  // S fills two cells in SOS and two in SENS.
  EXPECT_EQ(room2.seat(0).currentMoney, 4 * 250);
}

TEST(Actions, HintPieceAddsTicketsToThisDeviceAndSaves) {
  Room room(TwoPeople("SOS MA#KOTA"));
  const int tickets = room.game().userPreferences().gameStartCounter;
  room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Hint, 1));
  room.Report(SeatActionState::ConsonantPicked, "S");
  // S fills two cells and the piece is worth 1 ticket per cell, so the count grows by 2 while the
  // seat's money stays 0.
  EXPECT_EQ(room.game().userPreferences().gameStartCounter, tickets + 2);
  EXPECT_EQ(room.seat(0).currentMoney, 0);
  // The saved preferences carry the new count.
  room.game().userPreferences().gameStartCounter = 0;
  // The 0 written just before makes sure the count comes from the stored preferences and not from
  // memory.
  LoadUserPreferences(room.game());
  EXPECT_EQ(room.game().userPreferences().gameStartCounter, tickets + 2);
}

TEST(Actions, VowelCostsItsPriceWithNoFloor) {
  for (long long extra : {0LL, -1LL}) {
    SCOPED_TRACE(extra);
    Room room(TwoPeople());
    const int price = room.ctl().vowel_price;
    Player& p = room.seat(0);
    // With -1 the seat is one short of the price and ends at -1: the action takes the price
    // without stopping at 0.
    p.currentMoney = price + extra;
    room.Report(SeatActionState::VowelPicked, "A");
    EXPECT_EQ(p.currentMoney, extra);
    EXPECT_EQ(p.boughtVowel, 1);
    // A fills five cells: two in ALA and one each in MA, KOTA and PSA.
    EXPECT_EQ(room.board().numberOfUncoveredLetters, 5);
  }
}

TEST(Actions, BuyVowelAndSpinFlagsFollowTheMode) {
  for (bool single : {true, false}) {
    SCOPED_TRACE(single ? "single player" : "hot seat");
    RoomSetup setup = TwoPeople();
    if (single) {
      setup.players.clear();
      setup.bot_type = 3;
    }
    Room room(setup);
    Game_Controller& ctl = room.ctl();
    EXPECT_EQ(ctl.active_buy_vowel_button, 0);  // no money at the turn's start
    // Exactly one vowel's price, so buying A leaves 0 and the button stays off.
    room.seat(0).currentMoney = ctl.vowel_price;
    room.Report(SeatActionState::VowelPicked, "A");
    EXPECT_EQ(ctl.active_buy_vowel_button, 0);
    // K fills one cell, so this piece pays exactly one vowel's price again.
    room.Report(SeatActionState::WheelStopped, Piece(CashType::Wheel_Cash, ctl.vowel_price));
    EXPECT_EQ(ctl.show_spin_button, single ? 1 : 0);
    room.Report(SeatActionState::ConsonantPicked, "K");
    // A hit that pays for a vowel brings it back in single player only.
    EXPECT_EQ(ctl.active_buy_vowel_button, single ? 1 : 0);
  }
}

TEST(Actions, HumanRequestsOpenTheirWidgetsAndPassGoesRound) {
  RoomSetup setup;
  setup.players = SeatEntries(4);
  Room room(setup);
  room.Report(SeatActionState::BuyVowelRequested);
  room.Report(SeatActionState::BuyVowelRequested);
  EXPECT_EQ(room.t->CountOf<VowelsKeyboard>(), 1);  // a second request replaces the first
  // Four seats: after seat 3 the turn wraps round to seat 0.
  for (int expected : {1, 2, 3, 0}) {
    room.Report(SeatActionState::TurnPassed);
    EXPECT_EQ(room.ctl().turn, expected);
    EXPECT_EQ(room.on_turn().isYourTurn, 1);
  }
}

}  // namespace
}  // namespace zel::test
