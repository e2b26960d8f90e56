/*
 * Checks how wheel pieces are made from ids and how whole wheels are read from wheels.ini, for
 * several languages. The table tests set LanguageCode on a TestGame and ask for single pieces or
 * values. The WheelFile tests write a small ini file first and then point a TestGame at its
 * directory. Pieces are JSON records, so an id is compared by its JSON type as well as its
 * content. Bad input is expected to end in a usable piece or wheel, often with a log line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "core/Wheels.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

// Angles are degrees, so a complete ring adds up to 360. Ids 2, 3 and 20 alone would give 16 + 16
// + 24 = 56, and an empty wheel gives 0.
int TotalAngle(const std::vector<Record>& wheel) {
  int total = 0;
  for (const Record& piece : wheel) total += piece["angle"].get<int>();
  return total;
}

// Keeps order, duplicates and the JSON form of each id, so "1" and 1 stay different when lists are
// compared.
std::vector<Record> Types(const std::vector<Record>& wheel) {
  std::vector<Record> out;
  for (const Record& piece : wheel) out.push_back(piece["type"]);
  return out;
}

}  // namespace

TEST(Wheel, PieceRecordsPerLanguage) {
  // Stands for a piece without a colour. The last check in the loop turns a missing color key into
  // the same null.
  const Record none = nullptr;
  const Record blue = {0, 93, 204};
  const Record green = {102, 155, 0};
  struct Row {
    std::string lang;
    // A Record rather than a string, so that a row can hold the id as text or as a number.
    Record id;
    long long value;
    CashType cash;
    int angle;
    std::string sprite;
    Record color;
  };
  const std::vector<Row> rows = {
      // The id keeps the form it came in: text from the file, a number from a server move.
      {"pl", "20", 500, CashType::Wheel_Cash, 24, "spr_wheel_piece_20", green},
      {"pl", 20, 500, CashType::Wheel_Cash, 24, "spr_wheel_piece_20", green},
      {"pl", "3", 500, CashType::Wheel_Cash, 16, "spr_wheel_piece_3", green},
      {"ru", 11, 1750, CashType::Wheel_Cash, 8, "spr_wheel_piece_11", green},
      {"pt", "1", 100, CashType::Wheel_Cash, 24, "spr_wheel_piece_1", {255, 82, 21}},
      {"hr", "10", 850, CashType::Wheel_Cash, 8, "spr_wheel_piece_10", {148, 60, 150}},
      // Outside the table: a copy of piece 2 under the given id.
      {"pl", 99, 250, CashType::Wheel_Cash, 16, "spr_wheel_piece_2", blue},
      {"ru", 99, 450, CashType::Wheel_Cash, 16, "spr_wheel_piece_2", blue},
      {"hr", "0", 150, CashType::Wheel_Cash, 16, "spr_wheel_piece_2", blue},
      // Word-bearing pieces take their art in the language.
      {"pl", "14", 0, CashType::Wheel_Hint, 8, "spr_wheel_piece_hint_pl", none},
      {"hr", "14", 0, CashType::Wheel_Hint, 8, "spr_wheel_piece_hint_hr", none},
      {"pt", "16", 0, CashType::Wheel_Bankrupt, 24, "spr_wheel_piece_bankrupt_pt", none},
      {"ru", "19", 0, CashType::Wheel_Bankrupt, 16, "spr_wheel_piece_bankrupt_thin_ru", none},
      {"pl", "15", 0, CashType::Wheel_LoseTurn, 24, "spr_wheel_piece_lost_turn_pl", none},
      {"pt", "18", 0, CashType::Wheel_LoseTurn, 16, "spr_wheel_piece_lost_turn_thin_pt", none},
      {"pl", "12", 500, CashType::Wheel_Minus_Cash, 24, "spr_wheel_piece_12", none},
      {"ru", "13", 750, CashType::Wheel_Minus_Cash, 24, "spr_wheel_piece_13", none},
      // The minus-percent piece halves the money in every language.
      {"pl", "17", 50, CashType::Wheel_Minus_Percent, 16, "spr_wheel_piece_17", none},
      {"ru", "17", 50, CashType::Wheel_Minus_Percent, 16, "spr_wheel_piece_17", none},
      {"hr", "17", 50, CashType::Wheel_Minus_Percent, 16, "spr_wheel_piece_17", none},
      {"pt", "17", 50, CashType::Wheel_Minus_Percent, 16, "spr_wheel_piece_17", none},
  };
  // One game serves all rows and only the language changes, so a piece must follow the
  // LanguageCode of the moment: id 99 is worth 250 in pl and 450 in ru.
  TestGame t({.boot = false});
  for (const Row& r : rows) {
    // dump() keeps the quotes of a text id, which tells the "20" row from the 20 row in a failure
    // message.
    SCOPED_TRACE(r.lang + " " + r.id.dump());
    t.globals().LanguageCode = r.lang;
    const Record piece = get_piece_type_from_id(t.game(), r.id);
    EXPECT_EQ(piece["type"], r.id);
    EXPECT_EQ(piece["type"].is_string(), r.id.is_string());
    EXPECT_EQ(piece["value"], r.value);
    // The record stores the cash type as a plain integer, and CashTypeOf has to turn it back into
    // the same enum value.
    EXPECT_EQ(piece["cash_type"], static_cast<int>(r.cash));
    EXPECT_EQ(CashTypeOf(piece), r.cash);
    EXPECT_EQ(piece["angle"], r.angle);
    EXPECT_EQ(piece["sprite"], r.sprite);
    // piece is const, and reading a missing key of a const JSON object is undefined, so contains
    // has to come first.
    EXPECT_EQ(piece.contains("color") ? piece["color"] : none, r.color);
  }
}

TEST(Wheel, ValueFunctionsByLanguage) {
  // The four value columns, and the last row's value for ids outside the table.
  EXPECT_EQ(get_wheel_piece_value_lang_pl(11), 7000);
  EXPECT_EQ(get_wheel_piece_value_lang_ru(9), 1250);
  EXPECT_EQ(get_wheel_piece_value_lang_hr(20), 250);
  EXPECT_EQ(get_wheel_piece_value_lang_pt(13), 650);
  // One id below the table and one just past its end are treated alike.
  EXPECT_EQ(get_wheel_piece_value_lang_pl(-4), 250);
  EXPECT_EQ(get_wheel_piece_value_lang_pt(21), 250);
  TestGame t({.boot = false});
  t.globals().LanguageCode = "ru";
  EXPECT_EQ(get_wheel_piece_value(t.game(), 4), 750);
  // A language code without a column of its own still gets a value; 1000 also shows that the
  // earlier "ru" is not remembered, as that would give 750.
  t.globals().LanguageCode = "xx";
  EXPECT_EQ(get_wheel_piece_value(t.game(), 4), 1000);
}

// A small wheels file where world 1 has its own mini-boss wheel only.
class WheelFile : public ::testing::Test {
 protected:
  // World 1 has just a type_2 line, so its type_1 must come from wheel_default. World 2 holds the
  // damaged lines. The tests reach the two long type numbers through MultiplayerWheelType and
  // FallbackWheelType.
  void SetUp() override {
    WriteFile(data.path() / "wheels.ini",
              "[wheel_default]\n"
              "type_1=1|1|1|1|1|1|1|1|1|1|1|1|1|1|1\n"
              "type_2=2|3|20\n"
              "type_9999990=16|15\n"
              "type_9999991=12|13\n"
              "\n[world_1]\n"
              "type_2=4|14|19\n"
              "\n[world_2]\n"
              "type_1=1||2|abc|99|\n"
              "type_2=\n");
  }
  // Each test gets a new fixture and so a directory of its own, which outlives the TestGame made
  // in the test body.
  ScratchDir data;
};

TEST_F(WheelFile, WorldWheelOrDefault) {
  TestGame t({.data_dir = data.path(), .boot = false});
  struct Row {
    int world;
    long long type;
    std::vector<Record> ids;
  };
  const std::vector<Row> rows = {
      {1, 1, std::vector<Record>(15, "1")},  // no type_1 of its own: the default's
      {1, 2, {"4", "14", "19"}},             // its own mini-boss wheel
      {7, 2, {"2", "3", "20"}},              // no section at all
      {-1, MultiplayerWheelType, {"16", "15"}},
      {-1, FallbackWheelType, {"12", "13"}},
      {2, 2, {"2", "3", "20"}},  // an empty line counts as missing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.world) + "/" + std::to_string(r.type));
    EXPECT_EQ(Types(load_wheel_from_file(t.game(), r.world, r.type)), r.ids);
  }
  // Fifteen pieces of 24 degrees: 15 * 24 = 360.
  EXPECT_EQ(TotalAngle(load_wheel_from_file(t.game(), 1, 1)), 360);
}

TEST_F(WheelFile, SameWheelInAnotherLanguageKeepsWidthsAndOrder) {
  TestGame t({.data_dir = data.path(), .boot = false});
  // Loaded in the language a new TestGame starts with; the 1000 expected below belongs to it.
  const auto pl = load_wheel_from_file(t.game(), 1, 2);
  t.globals().LanguageCode = "hr";
  const auto hr = load_wheel_from_file(t.game(), 1, 2);
  // The loop indexes both wheels by hr's size, so a difference in length has to end the test here.
  ASSERT_EQ(hr.size(), pl.size());
  for (size_t i = 0; i < hr.size(); ++i) {
    EXPECT_EQ(hr[i]["type"], pl[i]["type"]);
    EXPECT_EQ(hr[i]["angle"], pl[i]["angle"]);
  }
  EXPECT_EQ(pl[0]["value"], 1000);
  EXPECT_EQ(hr[0]["value"], 350);
  EXPECT_EQ(hr[1]["sprite"], "spr_wheel_piece_hint_hr");
}

TEST_F(WheelFile, BadLinesGiveDefinedWheelsAndLogLines) {
  TestGame t({.data_dir = data.path(), .boot = false});
  Logger& log = t.game().log;
  // Empty ids are left out; junk and unknown ids play as piece 2 under their own id.
  const auto wheel = load_wheel_from_file(t.game(), 2, 1);
  EXPECT_EQ(Types(wheel), (std::vector<Record>{"1", "2", "abc", "99"}));
  // Index 2 is "abc", which has the value and width of piece 2.
  EXPECT_EQ(wheel[2]["value"], 250);
  EXPECT_EQ(wheel[2]["angle"], 16);
  EXPECT_GE(log.CountContaining("empty piece id"), 2);
  EXPECT_EQ(log.CountContaining("not a number: \"abc\""), 1);
  EXPECT_EQ(log.CountContaining("unknown piece id 99"), 1);

  // A wheel type nobody defines: the fallback wheel, with a log line.
  EXPECT_EQ(Types(load_wheel_from_file(t.game(), 1, 3)), (std::vector<Record>{"12", "13"}));
  // The message names the world that was asked for, although wheel_default has no type_3 either.
  EXPECT_EQ(log.CountContaining("no wheel type_3 for world 1"), 1);

  // Ids that are neither text nor number still make a piece.
  EXPECT_EQ(get_piece_type_from_id(t.game(), nullptr)["angle"], 16);
  // Text with a fraction is not cut down to 20, which would have given spr_wheel_piece_20.
  EXPECT_EQ(get_piece_type_from_id(t.game(), "20.5")["sprite"], "spr_wheel_piece_2");
  // A record without cash_type and one with the number 9 both read as Wheel_Cash.
  EXPECT_EQ(CashTypeOf(Record::object()), CashType::Wheel_Cash);
  EXPECT_EQ(CashTypeOf(Record{{"cash_type", 9}}), CashType::Wheel_Cash);
}

// With no file there is no default or fallback section to read either, so the ring has to come
// from the code itself.
TEST(Wheel, NoWheelsFileStillGivesAFullRing) {
  ScratchDir empty;
  TestGame t({.data_dir = empty.path(), .boot = false});
  const auto wheel = load_wheel_from_file(t.game(), 1, 1);
  EXPECT_FALSE(wheel.empty());
  EXPECT_EQ(TotalAngle(wheel), 360);
  EXPECT_EQ(t.game().log.CountContaining("wheels.ini is missing"), 1);
  EXPECT_EQ(t.game().log.CountContaining("no usable wheel"), 1);
}

}  // namespace zel::test
