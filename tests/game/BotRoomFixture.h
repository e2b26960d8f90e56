#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Wiring.h"
#include "core/Record.h"
#include "core/UserPreferences.h"
#include "core/Wheels.h"
#include "core/services/ConsentedServices.h"
#include "game/Bot.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"
#include "support/DataFixture.h"
#include "support/Harness.h"

namespace zel::test {

// A single-player game room over a copy of the repo's data whose world holds the given
// sentences, with a hook to change the copy (the bots' tuning files) before the game starts.
struct BotRoomSetup {
  std::vector<std::string> sentences = {"ALA MA#KOTA I PSA"};
  int world = 1;
  int bot_type = BotType::Normal;
  int level = 1;
  int transitions = 0;
  std::uint64_t seed = 12345;
  std::string os = "desktop";
  bool draw = false;
  std::function<void(const std::filesystem::path& data)> edit_data;
};

class BotRoom {
 public:
  explicit BotRoom(const BotRoomSetup& setup) {
    const std::filesystem::path data = CopyDataWithoutSentences(data_);
    std::vector<Question> questions;
    for (const std::string& s : setup.sentences) questions.push_back({s, "PODPOWIEDŹ"});
    // Every world needs a file for the world count; only the chosen one matters here.
    for (int w = 1; w <= 21; ++w) WriteWorldSentences(data, w, "pl", questions);
    if (setup.edit_data) setup.edit_data(data);
    TestGame::Options o;
    o.os = setup.os;
    o.seed = setup.seed;
    o.draw = setup.draw;
    o.data_dir = data;
    // A room left for the map finds it taking input: no consent is asked.
    o.wire = [](Game& g) {
      WireDesktop(g);
      g.SetConsentedServices(nullptr);
    };
    t = std::make_unique<TestGame>(o);
    UserPreferences& p = t->game().userPreferences();
    p.currentWorld = setup.world;
    p.currentLevelId = setup.level;
    p.currentLevelTransitions = setup.transitions;
    Globals& g = t->globals();
    g.currentBotType = setup.bot_type;
    g.players.clear();
    t->game().engine.GotoScene("Level");
    t->Frame();
  }

  Game& game() { return t->game(); }
  Scene& scene() { return t->game().engine.scene(); }
  Game_Controller& ctl() { return *t->Find<Game_Controller>(); }
  SentencePanel& board() { return *ctl().senetencePanel.get(); }
  Player& seat(int i) { return *ctl().Seat(i); }
  Bot& bot(int i) { return dynamic_cast<Bot&>(seat(i)); }
  Player& on_turn() { return *ctl().SeatOnTurn(); }

  // Writes an action into the seat on turn and reports it past the checks, as the checked
  // path does once it has accepted one: the tests set up states the rules would refuse.
  void Report(int state, const Record& result = "") {
    Player& p = on_turn();
    p.state = state;
    p.action_result = result;
    p.ReportAction();
  }

  // Shows every cell of these letters, as if they had been named before.
  void Uncover(const std::vector<std::string>& letters) {
    for (const std::string& l : letters) {
      board().letterToUncover = l;
      board().UncoverLetter();
    }
  }

  ScratchDir data_;
  std::unique_ptr<TestGame> t;
};

// Writes a tuning file: "[section]" then key=value lines, for every section in order.
inline void WriteIni(
    const std::filesystem::path& file,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  for (const auto& [name, lines] : sections) {
    out << "[" << name << "]\n";
    for (const std::string& l : lines) out << l << "\n";
    out << "\n";
  }
}

// Bot-type tuning whose one band covers the whole board with these chances.
inline void WriteSolvingBotType(const std::filesystem::path& data, int bot_type, double guess,
                                double correct) {
  const std::string g = std::to_string(guess), c = std::to_string(correct);
  WriteIni(
      data / "bot_types" / ("bot_type_" + std::to_string(bot_type) + ".ini"),
      {{"bot_data", {}},
       {"guessed_sentence_ratio_0",
        {"min_guessed_sentence_ratio=0", "max_guessed_sentence_ratio=1",
         "min_chance_to_guess_sentence=" + g, "max_chance_to_guess_sentence=" + g,
         "min_chance_to_get_correct_sentence=" + c, "max_chance_to_get_correct_sentence=" + c}}});
}

}  // namespace zel::test
