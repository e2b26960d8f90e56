/*
 * Steps a bot by hand through its decisions and checks each choice: buying a vowel, solving,
 * picking letters, landing on a wheel piece. BotOnTurn puts the bot on turn with its timer
 * stopped; a test then sets the board, the bot's chances and a state, and takes one step. Chances
 * of 0 and 1 take the luck out of a choice. The last two tests build a room over changed or
 * removed tuning files and check the chances and bands the bots read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "BotRoomFixture.h"
#include "core/Alphabets.h"
#include "platform/Random.h"

namespace zel::test {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// A boss level (the human and one bot) with the bot on turn; the test takes its steps.
struct BotOnTurn {
  // StartNextTurn hands the turn from the human in seat 0 to the bot in seat 1. StopTurn has to
  // come after it, or the bot's own timer could take steps between those of the test.
  explicit BotOnTurn(const BotRoomSetup& setup) : room(setup) {
    room.ctl().StartNextTurn();
    bot().StopTurn();  // no timer: the test steps the bot itself
  }
  Bot& bot() { return room.bot(1); }
  // Takes one step from `state`; the bot's action.
  Record Step(int state) {
    // Setting the state by hand starts the bot at one decision without the steps that lead to it.
    // What comes back depends on the state: 0 or 1 for a yes or no, a letter for a pick, a piece
    // for a spin.
    bot().state = state;
    bot().TakeStep();
    return bot().action_result;
  }
  BotRoom room;
};

BotRoomSetup Boss(std::vector<std::string> sentences) {
  BotRoomSetup s;
  s.sentences = std::move(sentences);
  s.bot_type = BotType::Boss;
  return s;
}

SolveChanceBand Band(double lo, double hi, double guess, double correct) {
  SolveChanceBand b;
  b.min_guessed_sentence_ratio = lo;
  b.max_guessed_sentence_ratio = hi;
  b.chance_to_guess_sentence = guess;
  b.chance_to_get_correct_sentence = correct;
  return b;
}

struct BuyCase {
  const char* what;
  // A code, not an amount: the price is known only once a room exists, so the loop turns it into
  // money.
  long long money;
  std::vector<std::string> shown;  // letters uncovered before the decision
  double chance;
  int bought;
};

TEST(BotDecisions, BuysAVowelOnlyWithTheMoneyAHiddenVowelAndAYes) {
  // "KOT MA PSA": vowels O and A; the Polish vowel costs the game's price.
  const std::vector<BuyCase> cases = {
      {"enough money, a vowel hidden, always yes", -1, {}, 1, 1},
      {"exactly the price", 0, {}, 1, 1},
      {"one below the price", -2, {}, 1, 0},
      {"no vowel hidden", -1, {"O", "A"}, 1, 0},
      {"the chance says no", -1, {}, 0, 0},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.what);
    BotOnTurn b(Boss({"KOT MA PSA"}));
    const int price = b.room.ctl().vowel_price;
    ASSERT_GT(price, 0);
    // -1: well above the price; 0: exactly; -2: one below.
    b.bot().currentMoney = c.money == -1 ? price * 3 : c.money == 0 ? price : price - 1;
    b.room.Uncover(c.shown);
    b.bot().chance_to_buy_vowels = c.chance;
    EXPECT_EQ(b.Step(SeatActionState::BuyVowelRequested), c.bought);
    EXPECT_EQ(b.bot().boughtVowel, c.bought);
    EXPECT_EQ(b.bot().state,
              c.bought ? SeatActionState::VowelPicked : SeatActionState::SolveRequested);
  }
}

struct SolveCase {
  const char* what;
  std::string sentence;
  std::vector<std::string> shown;
  std::vector<SolveChanceBand> bands;
  int solves;
  // SolutionSubmitted after a yes; after a no, WheelStopped to spin, or TurnPassed when no
  // consonant is left hidden.
  int next_state;
};

TEST(BotDecisions, SolvesByTheFirstBandHoldingTheShareOrAtThreeHiddenCells) {
  // "KOT MA PSA" has 8 letter cells: A in 2, K, O, T, M, P, S in 1 each; showing K, O and A
  // leaves 4 hidden, a share of exactly 0.5.
  const std::string kot = "KOT MA PSA";
  // K, O, T, M and S shown leave A twice and P, three cells. A band from 0 to 0.5 holds a share of
  // 0.5, its upper end included, and wins over the later band that starts there; a band up to 0.4
  // does not, so the next one is asked. In OKO I AURA, K and R are the only consonants, and 6
  // vowel cells stay hidden.
  const std::vector<SolveCase> cases = {
      {"3 hidden cells solve without any band",
       kot,
       {"K", "O", "T", "M", "S"},
       {},
       1,
       SeatActionState::SolutionSubmitted},
      {"4 hidden cells, no band: no solve",
       kot,
       {"K", "O", "A"},
       {},
       0,
       SeatActionState::WheelStopped},
      {"a share of exactly 0.5 falls into the first band",
       kot,
       {"K", "O", "A"},
       {Band(0, 0.5, 1, 1), Band(0.5, 1, 0, 1)},
       1,
       SeatActionState::SolutionSubmitted},
      {"the second band only when the first does not hold the share",
       kot,
       {"K", "O", "A"},
       {Band(0, 0.4, 0, 1), Band(0.4, 1, 1, 1)},
       1,
       SeatActionState::SolutionSubmitted},
      {"no band holds the share",
       kot,
       {"K", "O", "A"},
       {Band(0.6, 1, 1, 1)},
       0,
       SeatActionState::WheelStopped},
      {"no consonant hidden and no solve: the pass comes next, without a spin",
       "OKO I AURA",
       {"K", "R"},
       {Band(0, 1, 0, 1)},
       0,
       SeatActionState::TurnPassed},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.what);
    BotOnTurn b(Boss({c.sentence}));
    b.room.Uncover(c.shown);
    // A case that expects no solve needs more than three hidden cells, or the three-cell rule
    // would solve it whatever its bands say.
    ASSERT_GT(b.room.board().notGuessedCharactersAmount, c.solves ? 0 : 3);
    b.bot().bot_guessed_sentence_ratio_array = c.bands;
    EXPECT_EQ(b.Step(SeatActionState::SolveRequested), c.solves);
    EXPECT_EQ(b.bot().state, c.next_state);
  }
}

TEST(BotDecisions, ShippedBotsNeverTryToSolveBeforeAThirdOfTheCellsShow) {
  // 28 letter cells; A, T and Y fill 9 of them, a share just under a third.
  const std::string sentence = "STARY ZEGAR#TYKA CICHO#NA ŚCIANIE";
  for (int type : {BotType::Normal, BotType::MiniBoss, BotType::Boss}) {
    BotRoomSetup setup;
    setup.sentences = {sentence};
    setup.bot_type = type;
    BotOnTurn b(setup);
    for (const std::vector<std::string>& shown :
         {std::vector<std::string>{}, std::vector<std::string>{"A", "T", "Y"}}) {
      SCOPED_TRACE("bot type " + std::to_string(type) + ", " + std::to_string(shown.size()) +
                   " letters shown");
      b.room.Uncover(shown);
      // Multiplied by three to stay in whole numbers: 28 - 19 = 9 cells shown, and 27 < 28. The
      // cast keeps the subtraction in one unsigned type.
      ASSERT_LT(3 * (b.room.board().slotsWithChar.size() -
                     static_cast<size_t>(b.room.board().notGuessedCharactersAmount)),
                b.room.board().slotsWithChar.size());
      // Each round draws the bot's chances anew from the tuning files.
      for (int round = 0; round < 100; ++round) {
        b.bot().InitSeat();
        // One yes in 100 rounds fails the test; a steady 5 % chance to try would slip through
        // about 0.6 % of the time.
        ASSERT_EQ(b.Step(SeatActionState::SolveRequested), 0) << "round " << round;
      }
    }
  }
}

TEST(BotDecisions, ASolutionIsRightAtThreeHiddenCellsElseByItsBand) {
  {
    SCOPED_TRACE("3 hidden cells: right, whatever the band says");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    b.room.Uncover({"K", "O", "A", "T", "M"});
    // The band's chance of a correct sentence is 0, so a right answer shows that the band did not
    // decide it.
    b.bot().bot_guessed_sentence_ratio_array = {Band(0, 1, 1, 0)};
    EXPECT_EQ(b.Step(SeatActionState::SolutionSubmitted), 1);
    EXPECT_EQ(b.room.ctl().game_finished, 1);
    EXPECT_EQ(b.room.board().sentenceSolved, 1);
  }
  {
    SCOPED_TRACE("a band that is always wrong: the turn ends, the board stays");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    b.room.Uncover({"K"});
    b.bot().bot_guessed_sentence_ratio_array = {Band(0, 1, 1, 0)};
    EXPECT_EQ(b.Step(SeatActionState::SolutionSubmitted), 0);
    EXPECT_EQ(b.room.ctl().game_finished, 0);
    // K was one of 8 cells; a wrong solution uncovers none of the other 7.
    EXPECT_EQ(b.room.board().notGuessedCharactersAmount, 7);
    EXPECT_EQ(b.bot().state, SeatActionState::Stopped);
  }
}

TEST(BotDecisions, PicksRightOrWrongLettersButNeverAUsedOne) {
  const std::vector<std::string> consonants = pl_consonants();
  {
    SCOPED_TRACE("always right: a hidden consonant");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    b.bot().chance_get_correct_letter = 1;
    const std::string l = b.Step(SeatActionState::ConsonantPicked).get<std::string>();
    EXPECT_TRUE(Has({"K", "T", "M", "P", "S"}, l)) << l;
  }
  {
    SCOPED_TRACE("never right: a consonant in no cell that was never tried");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    // Uncovering a letter that is in no cell still puts it among the used ones, which is what bars
    // B and C here.
    b.room.Uncover({"B", "C"});  // tried before, in no cell
    b.bot().chance_get_correct_letter = 0;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
      // A miss stops the bot but leaves it on turn, so it can be stepped again.
      const std::string l = b.Step(SeatActionState::ConsonantPicked).get<std::string>();
      ASSERT_TRUE(Has(consonants, l)) << l;
      EXPECT_FALSE(Has({"K", "T", "M", "P", "S", "B", "C"}, l)) << l;
      seen.insert(l);
      // Frees the letter just missed. Without this the 40 picks would use up the wrong consonants,
      // and the bot would turn to right ones, as the next block shows.
      b.room.board().usedCharacters = {"B", "C"};
    }
    EXPECT_GT(seen.size(), 5u);  // drawn over the free letters, not the first of them
  }
  {
    SCOPED_TRACE("every wrong consonant used: the pick is a right one");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    // Written straight into the used list, so no cell is uncovered and the five right consonants
    // are all that is left to pick. The rule against repeating a letter then outweighs the chance
    // of 0.
    for (const std::string& c : consonants)
      if (!Has({"K", "T", "M", "P", "S"}, c)) b.room.board().usedCharacters.push_back(c);
    b.bot().chance_get_correct_letter = 0;
    const std::string l = b.Step(SeatActionState::ConsonantPicked).get<std::string>();
    EXPECT_TRUE(Has({"K", "T", "M", "P", "S"}, l)) << l;
  }
  {
    SCOPED_TRACE("a vowel, never right: one of the language's vowels in no cell");
    BotOnTurn b(Boss({"KOT MA PSA"}));
    b.bot().chance_to_get_correct_vowel = 0;
    const std::string l = b.Step(SeatActionState::VowelPicked).get<std::string>();
    EXPECT_TRUE(Has(pl_vowels(), l)) << l;
    EXPECT_FALSE(Has({"O", "A"}, l)) << l;
  }
}

TEST(BotDecisions, LetterPickersDrawUniformlyAndGiveNoneWhenNothingIsLeft) {
  Random random(7);
  EXPECT_EQ(bot_get_correct_random_letter(random, {}), "");
  // Letters in the first and third lists are both left out of the second: A and E go, nothing
  // remains, and the answer is an empty string.
  EXPECT_EQ(bot_get_not_correct_random_letter(random, {"A"}, {"A", "E"}, {"E"}), "");
  std::map<std::string, int> counts;
  for (int i = 0; i < 3000; ++i)
    ++counts[bot_get_not_correct_random_letter(random, {"A"}, {"A", "E", "I", "O", "U"}, {"O"})];
  ASSERT_EQ(counts.size(), 3u);
  for (const char* l : {"E", "I", "U"}) EXPECT_NEAR(counts[l], 1000, 120) << l;
}

TEST(BotDecisions, LandsOnEveryPieceButHintAndMinusCash) {
  BotRoomSetup setup;
  setup.world = 1;
  setup.bot_type = BotType::Boss;  // this wheel holds a hint piece
  BotOnTurn b(setup);
  const std::vector<Record>& wheel = b.room.ctl().wheel_values;
  std::vector<Record> expected;
  for (const Record& p : wheel) {
    const CashType t = CashTypeOf(p);
    if (t != CashType::Wheel_Hint && t != CashType::Wheel_Minus_Cash) expected.push_back(p);
  }
  // Makes sure this wheel has pieces to leave out; otherwise the next check would prove nothing.
  ASSERT_LT(expected.size(), wheel.size());
  EXPECT_EQ(b.bot().bot_wheel_values, expected);
  std::set<std::string> landed;
  for (int i = 0; i < 400; ++i) {
    // Each spin starts from the same 100, whatever the last piece did to the bot's money.
    b.bot().currentMoney = 100;
    const Record piece = b.Step(SeatActionState::WheelStopped);
    const CashType t = CashTypeOf(piece);
    ASSERT_NE(t, CashType::Wheel_Hint);
    ASSERT_NE(t, CashType::Wheel_Minus_Cash);
    landed.insert(piece["type"].dump());
  }
  std::set<std::string> kinds;
  for (const Record& p : expected) kinds.insert(p["type"].dump());
  EXPECT_EQ(landed, kinds);  // bankrupt, minus-percent and lose-turn pieces included
}

TEST(BotTuning, ChancesAreTheProductOfTheTypeAndWorldDrawsAndBandsStopAtAGap) {
  BotRoomSetup setup;
  setup.world = 4;
  setup.bot_type = BotType::Boss;
  setup.edit_data = [](const std::filesystem::path& data) {
    WriteIni(data / "worlds_bots" / "world_bots_4.ini",
             {{"world_bots",
               {"min_chance_get_correct_letter=0.5", "max_chance_get_correct_letter=0.5",
                "min_chance_to_buy_vowels=0.2", "max_chance_to_buy_vowels=0.4",
                "min_chance_to_get_correct_vowel=1", "max_chance_to_get_correct_vowel=1"}}});
    // The correct-vowel chance is left out so that it falls back to 1. Band 2 is missing, so
    // reading stops after band 1 and band 3 is not used. Band 1 has only its lower end, to show
    // the defaults of the rest.
    WriteIni(
        data / "bot_types" / "bot_type_3.ini",
        {{"bot_data",
          {"min_chance_get_correct_letter=0.6", "max_chance_get_correct_letter=0.8",
           "min_chance_to_buy_vowels=0.5", "max_chance_to_buy_vowels=0.5"}},
         {"guessed_sentence_ratio_0",
          {"min_guessed_sentence_ratio=0", "max_guessed_sentence_ratio=0.5",
           "min_chance_to_guess_sentence=0.1", "max_chance_to_guess_sentence=0.2",
           "min_chance_to_get_correct_sentence=0.3", "max_chance_to_get_correct_sentence=0.3"}},
         {"guessed_sentence_ratio_1", {"min_guessed_sentence_ratio=0.5"}},
         {"guessed_sentence_ratio_3", {"min_guessed_sentence_ratio=0.9"}}});
  };
  BotRoom room(setup);
  const Bot& bot = room.bot(1);
  // A draw of 0.6 to 0.8 from the type times a fixed 0.5 from the world gives 0.3 to 0.4.
  EXPECT_GE(bot.chance_get_correct_letter, 0.6 * 0.5);
  EXPECT_LE(bot.chance_get_correct_letter, 0.8 * 0.5);
  EXPECT_GE(bot.chance_to_buy_vowels, 0.5 * 0.2);
  EXPECT_LE(bot.chance_to_buy_vowels, 0.5 * 0.4);
  EXPECT_EQ(bot.chance_to_get_correct_vowel, 1);  // missing keys read as 1
  ASSERT_EQ(bot.bot_guessed_sentence_ratio_array.size(), 2u);
  const SolveChanceBand& b0 = bot.bot_guessed_sentence_ratio_array[0];
  EXPECT_GE(b0.chance_to_guess_sentence, 0.1);
  EXPECT_LE(b0.chance_to_guess_sentence, 0.2);
  EXPECT_EQ(b0.chance_to_get_correct_sentence, 0.3);
  const SolveChanceBand& b1 = bot.bot_guessed_sentence_ratio_array[1];
  EXPECT_EQ(b1.min_guessed_sentence_ratio, 0.5);
  EXPECT_EQ(b1.max_guessed_sentence_ratio, 1);
  EXPECT_EQ(b1.chance_to_guess_sentence, 1);
}

TEST(BotTuning, WithoutTuningFilesEveryChanceIsOneAndThereAreNoBands) {
  BotRoomSetup setup;
  setup.bot_type = BotType::Normal;
  setup.edit_data = [](const std::filesystem::path& data) {
    // With both folders gone, type and world each count as 1, and so does their product.
    std::filesystem::remove_all(data / "bot_types");
    std::filesystem::remove_all(data / "worlds_bots");
  };
  BotRoom room(setup);
  // A normal level has three bots, in seats 1 to 3, where a boss level has just one.
  for (int i = 1; i <= 3; ++i) {
    const Bot& bot = room.bot(i);
    EXPECT_EQ(bot.chance_get_correct_letter, 1);
    EXPECT_EQ(bot.chance_to_buy_vowels, 1);
    EXPECT_EQ(bot.chance_to_get_correct_vowel, 1);
    EXPECT_TRUE(bot.bot_guessed_sentence_ratio_array.empty());
  }
}

}  // namespace
}  // namespace zel::test
