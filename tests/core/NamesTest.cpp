/*
 * Checks that randomly picked names and portraits avoid those already seated, what the pickers
 * give when nothing is free or a list is empty, and how look-ups treat gaps and odd indexes. The
 * Seats fixture writes two name lists to a scratch folder and starts a game on it, with both
 * rosters replaced by stubs that read the fixture's own vectors. Boot comes first; after that a
 * test edits the vectors and the next pick sees the change.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "Fixture.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/services/HotseatRoster.h"
#include "core/services/SeatRoster.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

// Numbers run from 0 without a gap, since loading stops at the first missing one. No names give a
// file with the section header alone, which stands for an empty list.
std::string NameFile(const std::vector<std::string>& names) {
  std::string s = "[names]\n";
  for (size_t i = 0; i < names.size(); ++i)
    s += "name_" + std::to_string(i) + "=" + names[i] + "\n";
  return s;
}

}  // namespace

// A game whose Polish name lists come from a fixture and whose seats are scripted.
class Seats : public ::testing::Test {
 protected:
  // The files have to be written before the TestGame is built, because the lists are read while it
  // starts.
  void Boot(const std::vector<std::string>& men, const std::vector<std::string>& women) {
    WriteFile(data.path() / "names/male_names_pl.ini", NameFile(men));
    WriteFile(data.path() / "names/female_names_pl.ini", NameFile(women));
    t = std::make_unique<TestGame>(
        TestGame::Options{.data_dir = data.path(), .wire = [this](Game& g) {
                            g.SetSeatRoster(std::make_unique<ScriptedSeats>(*this));
                            g.SetHotseatRoster(std::make_unique<ScriptedHotseat>(*this));
                          }});
  }
  Game& game() { return t->game(); }

  // Holds the fixture by reference and answers from its present vectors, so a test can seat
  // someone between two picks without a new Boot.
  struct ScriptedSeats : SeatRoster {
    explicit ScriptedSeats(Seats& s) : seats(s) {}
    std::vector<std::string> SeatNames(Game&) override { return seats.names; }
    std::vector<std::string> SeatAvatars(Game&) override { return seats.avatars; }
    Seats& seats;
  };
  struct ScriptedHotseat : HotseatRoster {
    explicit ScriptedHotseat(Seats& s) : seats(s) {}
    std::vector<std::string> HotseatAvatars(Game&) override { return seats.hotseat; }
    Seats& seats;
  };

  ScratchDir data;
  std::unique_ptr<TestGame> t;
  std::vector<std::string> names, avatars, hotseat;  // what the seats show now
};

TEST_F(Seats, NamesAvoidTheSeatsWhateverTheLetterCase) {
  Boot({"Marek", "żaneta", "Ola"}, {"ala", "Łucja", "Ewa"});
  names = {"ALA", "ŁUCJA"};
  // Two of the three women are seated, so Ewa is the only free name. Giving up after a hundred
  // misses would yield "ala", but at even odds that has a chance of (2/3)^100, about 2.5e-18.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(PickRandomName(game(), 2), "Ewa");
  // Three bots from three names: each new one avoids those already seated.
  names.clear();
  std::set<std::string> got;
  for (int i = 0; i < 3; ++i) {
    std::string name = PickRandomName(game(), 1);
    got.insert(name);
    names.push_back(StringUpperPolishCharacters(name));
  }
  EXPECT_EQ(got, (std::set<std::string>{"Marek", "żaneta", "Ola"}));
}

TEST_F(Seats, AfterOneHundredMissesTheFirstEntry) {
  Boot({"Marek", "Jan", "Ola"}, {"Ewa"});
  names = {"MAREK", "JAN", "OLA"};
  // Exactly one hundred draws are made before giving up.
  Random copy = game().random;
  EXPECT_EQ(PickRandomName(game(), 1), "Marek");
  // The copy was taken before the pick, so a hundred draws over the indexes 0 to 2 bring it level
  // with the game's generator. If the pick drew once more or once less, the next numbers would
  // almost surely differ.
  for (int i = 0; i < 100; ++i) copy.Int(0, 2);
  EXPECT_EQ(game().random.Int(0, 1000000), copy.Int(0, 1000000));

  // A one-name list gives that name to everyone.
  EXPECT_EQ(PickRandomName(game(), 2), "Ewa");
  names.push_back("EWA");
  EXPECT_EQ(PickRandomName(game(), 2), "Ewa");

  avatars = game().ManProfiles;
  EXPECT_EQ(PickRandomProfileImage(game(), 1), game().ManProfiles.front());
}

TEST_F(Seats, PortraitsAvoidTheirOwnSeats) {
  Boot({"Jan"}, {"Ewa"});
  ASSERT_EQ(game().ManProfiles.size(), 10u);
  ASSERT_EQ(game().WomanProfiles.size(), 10u);
  const std::string free_man = game().ManProfiles[6];
  const std::string free_woman = game().WomanProfiles[3];
  for (const std::string& p : game().ManProfiles)
    if (p != free_man) avatars.push_back(p);
  for (const std::string& p : game().WomanProfiles)
    if (p != free_woman) hotseat.push_back(p);
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(PickRandomProfileImage(game(), 1), free_man);
    ASSERT_EQ(PickRandomProfileImageInMultiplayer(game(), 2), free_woman);
  }
  // Each picker looks only at its own seats: the game seats hold no women here, the
  // hot-seat entries no men.
  std::set<std::string> women, men;
  // With even odds, the chance that a given portrait out of ten is absent from 300 picks is
  // 0.9^300, about 2e-14, so both sets are expected to fill up.
  for (int i = 0; i < 300; ++i) {
    women.insert(PickRandomProfileImage(game(), 2));
    men.insert(PickRandomProfileImageInMultiplayer(game(), 1));
  }
  EXPECT_EQ(women.size(), 10u);
  EXPECT_EQ(men.size(), 10u);
}

TEST_F(Seats, EmptyOrMissingListsGiveNothingAndLog) {
  Boot({}, {"Ewa"});
  EXPECT_EQ(PickRandomName(game(), 1), "");
  EXPECT_EQ(game().log.CountContaining("no names to pick from"), 1);
  game().WomanProfiles.clear();
  EXPECT_EQ(PickRandomProfileImage(game(), 2), "");
  EXPECT_EQ(PickRandomProfileImageInMultiplayer(game(), 2), "");
  EXPECT_EQ(GetAvatar(game(), 2, 0), "");
  EXPECT_GE(game().log.CountContaining("portraits"), 3);

  ScratchDir empty;
  TestGame none({.data_dir = empty.path()});
  EXPECT_TRUE(none.game().ManNames.empty());
  EXPECT_EQ(none.game().log.CountContaining("names file missing"), 2);
  EXPECT_EQ(PickRandomName(none.game(), 2), "");
}

TEST(Names, LoadStopsAtTheFirstMissingNumber) {
  ScratchDir data;
  WriteFile(data.path() / "names/male_names_pl.ini",
            "[names]\nname_0=Jan\nname_1=Ola\nname_3=Ela\n");
  TestGame t({.data_dir = data.path()});
  EXPECT_EQ(t.game().ManNames, (std::vector<std::string>{"Jan", "Ola"}));
}

TEST(Names, RandomGenderIsAFairCoin) {
  TestGame t({.boot = false});
  int men = 0;
  for (int i = 0; i < 4000; ++i) {
    int g = RandomGender(t.game());
    ASSERT_TRUE(g == 1 || g == 2) << g;
    men += g == 1;
  }
  // For 4000 fair tosses the standard deviation is about 32, so 150 allows nearly five of them.
  EXPECT_NEAR(men, 2000, 150);
}

TEST(Names, GetAvatarClampsItsIndex) {
  TestGame t;
  const auto& men = t.game().ManProfiles;
  const auto& women = t.game().WomanProfiles;
  struct Row {
    int gender;
    Record index;
    std::string portrait;
  };
  // Indexes are held to 0 to 9: 12 gives 9, -4 gives 0 and 3.7 gives 3. Numbers written as text
  // count, while junk and null become 0. Genders other than 2, here 1, -1 and 7, use the men's
  // list.
  const std::vector<Row> rows = {
      {2, 12, women[9]},   {1, "3", men[3]},       {-1, 0, men[0]},
      {2, -4, women[0]},   {2, 3.7, women[3]},     {7, 5, men[5]},
      {1, "junk", men[0]}, {2, nullptr, women[0]}, {2, "9", women[9]},
  };
  for (const Row& r : rows)
    EXPECT_EQ(GetAvatar(t.game(), r.gender, r.index), r.portrait)
        << r.gender << " " << r.index.dump();
}

TEST(Names, PlaceNamesAndRegions) {
  ScratchDir data;
  WriteFile(data.path() / "city_names.ini",
            "[world_1]\nname_0=Las\nname_1=Rzeka\nname_2=Wzgórze\nname_3=Dolina\nname_4=Most\n"
            "name_6=Wieża\nworld_name=Pomorze\n\n[world_2]\nname_0=Port\n");
  TestGame t({.data_dir = data.path(), .boot = false});
  EXPECT_EQ(loadNamesForWorld(t.game(), 1),
            (std::vector<std::string>{"Las", "Rzeka", "Wzgórze", "Dolina", "Most"}));
  EXPECT_EQ(loadRegionName(t.game(), 1), "Pomorze");
  // World 2 lacks world_name and world 3 its whole section; both give the same fallback.
  EXPECT_EQ(loadRegionName(t.game(), 2), "Brak");
  EXPECT_TRUE(loadNamesForWorld(t.game(), 3).empty());
  EXPECT_EQ(loadRegionName(t.game(), 3), "Brak");

  ScratchDir empty;
  TestGame none({.data_dir = empty.path(), .boot = false});
  EXPECT_TRUE(loadNamesForWorld(none.game(), 1).empty());
  EXPECT_EQ(loadRegionName(none.game(), 1), "Brak");
}

}  // namespace zel::test
