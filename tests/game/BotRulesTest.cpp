#include <gtest/gtest.h>

#include <algorithm>

#include "BotRoomFixture.h"
#include "core/Alphabets.h"

namespace zel::test {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// What a bot looked like before a frame.
struct Before {
  int state;
  int on_turn;
  long long money;
};

struct Tally {
  int vowels = 0, consonants = 0, misses = 0, games = 0;
};

// Plays one single-player game to its end with the human passing every turn, checking
// every frame that no bot acts out of turn, buys a vowel it cannot pay for, or names a
// letter that was tried before.
void PlayAndCheck(const BotRoomSetup& setup, Tally& tally) {
  BotRoom room(setup);
  Game_Controller& ctl = room.ctl();
  SentencePanel& board = room.board();
  const int price = ctl.vowel_price;
  const std::vector<std::string> vowels = return_vowels_array(room.game());
  const std::vector<std::string> consonants = return_consonants_array(room.game());
  std::vector<Bot*> bots;
  for (size_t i = 1; i < ctl.players.size(); ++i) bots.push_back(&room.bot(static_cast<int>(i)));

  for (int frame = 0; frame < 60 * 60 * 20 && ctl.game_finished == 0; ++frame) {
    Player& human = room.seat(0);
    if (human.isYourTurn == 1) {
      room.Report(SeatActionState::TurnPassed);
      continue;
    }
    const std::vector<std::string> used = board.usedCharacters;
    const std::vector<std::string> hidden_vowels = board.notGuessedVowels;
    std::vector<Before> before;
    for (Bot* b : bots) before.push_back({b->state, b->isYourTurn, b->currentMoney});
    room.t->Frame();

    for (size_t i = 0; i < bots.size(); ++i) {
      Bot& b = *bots[i];
      const Before& was = before[i];
      SCOPED_TRACE("bot " + std::to_string(i + 1) + ", frame " + std::to_string(frame));
      if (was.on_turn == 0) {
        // Off turn a bot only ever gets a new turn started, never takes a step.
        if (b.state != was.state) {
          ASSERT_EQ(b.state, SeatActionState::TurnStarted);
        }
        ASSERT_EQ(b.currentMoney, was.money);
        continue;
      }
      if (b.state == was.state) continue;  // no step this frame
      if (b.isYourTurn == 0) {
        ASSERT_EQ(b.state, SeatActionState::Stopped) << "a bot without the turn must be stopped";
        ASSERT_EQ(b.step_frames_left(), 0);
      }
      switch (was.state) {
        case SeatActionState::BuyVowelRequested:
          if (b.action_result == 1) {
            ASSERT_GE(was.money, price) << "bought a vowel it could not afford";
            ASSERT_FALSE(hidden_vowels.empty()) << "bought a vowel with none hidden";
          }
          break;
        case SeatActionState::VowelPicked: {
          const std::string v = b.action_result.get<std::string>();
          ASSERT_TRUE(Has(vowels, v)) << v;
          ASSERT_FALSE(Has(used, v)) << "named the used vowel " << v;
          ASSERT_GE(was.money, price);
          ASSERT_EQ(b.currentMoney, was.money - price);
          ++tally.vowels;
          if (!Has(hidden_vowels, v)) ++tally.misses;
          break;
        }
        case SeatActionState::ConsonantPicked: {
          const std::string c = b.action_result.get<std::string>();
          ASSERT_TRUE(Has(consonants, c)) << c;
          ASSERT_FALSE(Has(used, c)) << "named the used consonant " << c;
          ++tally.consonants;
          if (board.numberOfUncoveredLetters == 0) ++tally.misses;
          break;
        }
        default:
          break;
      }
    }
    // Exactly the seat on turn knows it.
    int on_turn = 0;
    for (const auto& h : ctl.players) on_turn += h.get()->isYourTurn;
    if (ctl.game_finished == 0) {
      ASSERT_EQ(on_turn, 1);
    }
  }
  ASSERT_EQ(ctl.game_finished, 1) << "the game never ended";
  // No letter was named twice.
  std::vector<std::string> sorted = board.usedCharacters;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  ++tally.games;
}

TEST(BotRules, BotsKeepTheRulesOverManySeededGames) {
  const std::vector<std::string> sentences = {"STARY ZEGAR#TYKA CICHO#NA ŚCIANIE",
                                              "ALA MA#KOTA I PSA", "WIOSNA#W OGRODZIE"};
  Tally tally;
  int n = 0;
  for (int world : {1, 11, 21}) {
    for (int type : {BotType::Normal, BotType::MiniBoss, BotType::Boss}) {
      for (int rep = 0; rep < 3; ++rep, ++n) {
        BotRoomSetup setup;
        setup.sentences = {sentences[static_cast<size_t>(n) % sentences.size()]};
        setup.world = world;
        setup.bot_type = type;
        setup.seed = 1000 + static_cast<std::uint64_t>(n);
        SCOPED_TRACE("world " + std::to_string(world) + ", bot type " + std::to_string(type) +
                     ", seed " + std::to_string(setup.seed));
        PlayAndCheck(setup, tally);
        if (HasFatalFailure()) return;
      }
    }
  }
  // The games went through every kind of pick, wrong ones included.
  EXPECT_EQ(tally.games, 27);
  EXPECT_GT(tally.vowels, 0);
  EXPECT_GT(tally.consonants, 0);
  EXPECT_GT(tally.misses, 0);
}

}  // namespace
}  // namespace zel::test
