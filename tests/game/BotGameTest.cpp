#include <gtest/gtest.h>

#include <set>

#include "BotRoomFixture.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "game/Action_Notification_Letter.h"
#include "game/Action_Notification_Pass.h"
#include "game/Action_Notification_Player.h"
#include "game/Action_Notification_Solve.h"
#include "game/Action_Notification_Wheel_Piece.h"
#include "game/EndPanelButtons.h"
#include "game/Lose_Panel.h"
#include "game/Win_Panel.h"
#include "support/TestServices.h"

namespace zel::test {
namespace {

// 28 letter cells of many letters: three bot turns cannot bring it near its end.
const char* kLongSentence = "STARY ZEGAR#TYKA CICHO#NA ŚCIANIE";

// Types every hidden cell with its own letter, as the solving keyboard does.
void TypeSolution(SentencePanel& b) {
  for (SentenceSlot* c : b.Cells())
    if (c->hidden()) {
      c->solvingCharacter = c->character;
      c->isOccupied = 1;
    }
}

struct Step {
  int frame;  // frames after the turn started
  int state;  // the bot's state once it has stepped
  bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << "{frame " << s.frame << ", state " << s.state << "}";
}

// Runs frames until the seat's turn is over (another seat holds it), writing down every
// change of the bot's state with the frame it came in.
std::vector<Step> RecordTurn(BotRoom& room, Bot& bot, int max_frames = 900) {
  std::vector<Step> steps;
  int last = bot.state;
  for (int f = 1; f <= max_frames; ++f) {
    room.t->Frame();
    if (bot.state != last) steps.push_back({f, last = bot.state});
    if (room.ctl().SeatOnTurn() != &bot) {
      steps.push_back({f, -100});  // the next seat's turn started
      break;
    }
  }
  return steps;
}

std::vector<std::string> Analytics(BotRoom& room) {
  std::vector<std::string> sent;
  for (const auto& e : room.game().platform->scripted().analytics->events)
    sent.push_back(e.category + "|" + e.action + "|" + e.label);
  return sent;
}

TEST(BotGame, NormalLevelAgainstThreeBotsWonByTheHuman) {
  BotRoomSetup setup;
  setup.sentences = {kLongSentence};
  setup.os = "android";  // analytics go out on phones only
  setup.level = 4;
  BotRoom room(setup);
  Game_Controller& ctl = room.ctl();
  UserPreferences& prefs = room.game().userPreferences();
  prefs.playerMoney = 1000;
  room.game().platform->scripted().analytics->events.clear();
  ASSERT_EQ(ctl.players.size(), 4u);

  // The first bot is made to buy and name right letters on one cash piece, so its turn runs
  // every kind of step.
  Bot& first = room.bot(1);
  first.currentMoney = 2LL * ctl.vowel_price;
  first.chance_to_buy_vowels = first.chance_to_get_correct_vowel = 1;
  first.chance_get_correct_letter = 1;
  first.bot_guessed_sentence_ratio_array.clear();
  Record cash;
  for (const Record& p : first.bot_wheel_values)
    if (CashTypeOf(p) == CashType::Wheel_Cash) cash = p;
  ASSERT_FALSE(cash.is_null());
  first.bot_wheel_values = {cash};

  room.Report(SeatActionState::TurnPassed);  // the human passes: the bot's turn starts now
  ASSERT_EQ(ctl.SeatOnTurn(), &first);
  const std::vector<Step> steps = RecordTurn(room, first);
  // Its avatar 0.4 s in, the vowel decision a frame later, the vowel 0.6 s later, the solve
  // decision a frame later, the piece 1.5 s later (after a vowel), the consonant 0.4 s later,
  // the pass 1 s later and the next turn 1 s after that.
  const std::vector<Step> expected = {
      {24, SeatActionState::BuyVowelRequested}, {25, SeatActionState::VowelPicked},
      {61, SeatActionState::SolveRequested},    {62, SeatActionState::WheelStopped},
      {152, SeatActionState::ConsonantPicked},  {176, SeatActionState::TurnPassed},
      {236, SeatActionState::Stopped},          {296, -100}};
  EXPECT_EQ(steps, expected);
  // The vowel cost its price; the consonant paid the piece's value for each of its cells.
  const long long paid = first.currentMoney - ctl.vowel_price;
  const long long value = cash["value"].get<long long>();
  EXPECT_GT(paid, 0);
  EXPECT_EQ(paid % value, 0);

  // The other two bots play by their world's tuning; then the human has the turn back.
  ASSERT_GE(room.t->RunUntil([&] { return room.seat(0).isYourTurn == 1; }, 3000), 0);
  EXPECT_EQ(ctl.game_finished, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(room.bot(i).state, SeatActionState::Stopped);

  // The human lands on a cash piece, names a consonant and solves.
  room.Report(SeatActionState::WheelStopped, Record{{"type", 2}, {"cash_type", 1}, {"value", 250}});
  ASSERT_FALSE(room.board().notGuessedConsonants.empty());
  const std::string letter = room.board().notGuessedConsonants.front();
  int cells = 0;
  for (SentenceSlot* c : room.board().Cells()) cells += c->hidden() && c->character == letter;
  room.Report(SeatActionState::ConsonantPicked, letter);
  const long long human_money = room.seat(0).currentMoney;
  EXPECT_EQ(human_money, 250 * cells);
  ASSERT_EQ(room.seat(0).isYourTurn, 1);
  TypeSolution(room.board());
  room.Report(SeatActionState::SolutionSubmitted, 1);

  EXPECT_EQ(ctl.game_finished, 1);
  EXPECT_EQ(prefs.playerMoney, 1000 + human_money + 300);
  EXPECT_EQ(prefs.currentLevelId, 5);
  EXPECT_EQ(prefs.currentLevelTransitions, 0);
  EXPECT_EQ(ctl.repeat_level, 0);
  EXPECT_EQ(Analytics(room), std::vector<std::string>{"Ukonczenie poziomu|Swiat_1|Poziom_4"});
  ASSERT_EQ(room.t->CountOf<Win_Panel>(), 1);
  ASSERT_EQ(room.t->CountOf<Win_Button>(), 1);
  // The bots stepped no more once the sentence was solved.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(room.bot(i).step_frames_left(), 0);

  // Forward, on a level that needs no more sentences, leads to the map.
  room.t->Frame(70);
  const Win_Button* forward = room.t->Find<Win_Button>();
  room.t->Tap(forward->x, forward->y);
  ASSERT_GE(room.t->RunUntilScene("world_1", 120), 0);
  EXPECT_EQ(prefs.playerMoney, 1000 + human_money + 300);
  EXPECT_EQ(prefs.currentLevelId, 5);
}

TEST(BotGame, NormalLevelWonByABotTunedToSolve) {
  BotRoomSetup setup;
  setup.sentences = {kLongSentence};
  setup.os = "android";
  setup.level = 4;
  setup.transitions = 0;
  setup.edit_data = [](const std::filesystem::path& data) {
    WriteSolvingBotType(data, BotType::Normal, 1, 1);
  };
  BotRoom room(setup);
  Game_Controller& ctl = room.ctl();
  UserPreferences& prefs = room.game().userPreferences();
  prefs.playerMoney = 1000;
  int& rate_requests = Provide<RecordingMenus>(room.game(), &Game::SetMenus).rate_requests;
  room.game().platform->scripted().analytics->events.clear();

  room.Report(SeatActionState::TurnPassed);
  Bot& bot = room.bot(1);
  std::vector<Step> steps;
  int last = bot.state;
  int lose_panel_at = -1;
  for (int f = 1; f <= 200 && lose_panel_at < 0; ++f) {
    room.t->Frame();
    if (bot.state != last) steps.push_back({f, last = bot.state});
    if (f == 86) {
      // The solution, with its notification; the sentence is solved by the bot.
      EXPECT_EQ(ctl.game_finished, 1);
      EXPECT_EQ(room.t->CountOf<Action_Notification_Solve>(), 1);
      EXPECT_EQ(Analytics(room), std::vector<std::string>{"Wygrana bota|Swiat_1|Poziom_4"});
    }
    if (room.t->CountOf<Lose_Panel>() > 0) lose_panel_at = f;
  }
  // Its avatar 0.4 s in, two one-frame decisions (no money for a vowel), the solution 1 s
  // later, the lose panel 1 s after the solve.
  const std::vector<Step> expected = {{24, SeatActionState::BuyVowelRequested},
                                      {25, SeatActionState::SolveRequested},
                                      {26, SeatActionState::SolutionSubmitted},
                                      {86, SeatActionState::Stopped}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(lose_panel_at, 146);
  EXPECT_EQ(room.t->CountOf<Win_Panel>(), 0);
  // Nothing booked: no money, no progress, no rate-app request.
  EXPECT_EQ(prefs.playerMoney, 1000);
  EXPECT_EQ(prefs.currentLevelId, 4);
  EXPECT_EQ(prefs.currentLevelTransitions, 0);
  EXPECT_EQ(rate_requests, 0);
  EXPECT_EQ(room.game().globals.SaveUserProgress, 1);
  // The lose panel removed every notification at once.
  EXPECT_EQ(room.t->CountOf<Action_Notification_Base>(), 0);

  // Its button goes back to the map.
  room.t->Frame(40);
  const Lose_Button* back = room.t->Find<Lose_Button>();
  ASSERT_NE(back, nullptr);
  room.t->Tap(back->x, back->y);
  ASSERT_GE(room.t->RunUntilScene("world_1", 120), 0);
  EXPECT_EQ(prefs.currentLevelId, 4);
  EXPECT_EQ(prefs.playerMoney, 1000);
}

TEST(BotGame, MiniBossLevelNeedsThreeWinsEachOnTheNextSentence) {
  BotRoomSetup setup;
  setup.sentences = {"ALA MA KOTA", "PIES I KOT", "DOM NAD RZEKĄ"};
  setup.bot_type = BotType::MiniBoss;
  setup.level = 7;
  BotRoom room(setup);
  UserPreferences& prefs = room.game().userPreferences();
  prefs.playerMoney = 0;
  std::set<std::string> sentences;
  for (int win = 1; win <= 3; ++win) {
    SCOPED_TRACE("win " + std::to_string(win));
    Game_Controller& ctl = room.ctl();
    ASSERT_EQ(ctl.players.size(), 3u);
    sentences.insert(room.board().sentence);
    TypeSolution(room.board());
    room.Report(SeatActionState::SolutionSubmitted, 1);
    ASSERT_EQ(ctl.game_finished, 1);
    EXPECT_EQ(prefs.currentLevelTransitions, win < 3 ? win : 0);
    EXPECT_EQ(prefs.currentLevelId, win < 3 ? 7 : 8);
    EXPECT_EQ(ctl.repeat_level, win < 3 ? 1 : 0);
    EXPECT_EQ(prefs.playerMoney, 300 * win);
    room.t->Frame(70);
    const Win_Button* forward = room.t->Find<Win_Button>();
    ASSERT_NE(forward, nullptr);
    const std::uint64_t before = ctl.id();  // a new one may reuse the old address
    room.t->Tap(forward->x, forward->y);
    if (win < 3) {
      // The room starts again with a new controller for the next sentence.
      ASSERT_GE(room.t->RunUntil(
                    [&] {
                      const Game_Controller* c = room.t->Find<Game_Controller>();
                      return c && c->id() != before && !room.t->Find<LeaveRoomAnimation>();
                    },
                    120),
                0);
      EXPECT_EQ(room.t->SceneName(), "Level");
    } else {
      ASSERT_GE(room.t->RunUntilScene("world_1", 120), 0);
    }
  }
  EXPECT_EQ(sentences.size(), 3u);
  EXPECT_EQ(prefs.currentLevelId, 8);
  EXPECT_EQ(prefs.currentLevelTransitions, 0);
}

}  // namespace
}  // namespace zel::test
