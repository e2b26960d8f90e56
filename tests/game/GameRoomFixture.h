#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Wiring.h"
#include "core/Record.h"
#include "core/Wheels.h"
#include "core/services/ConsentedServices.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"
#include "support/DataFixture.h"
#include "support/Harness.h"

namespace zel::test {

// A game room over the repo's data with world 1 holding one fixture sentence, entered
// with the mode globals a starter would fill in.
struct RoomSetup {
  std::string sentence = "ALA MA#KOTA I PSA";
  std::string hint = "ZWIERZĘTA";
  int bot_type = -1;
  std::vector<Record> players;  // seat entries of a multiplayer game
  int room_id = -1;
  std::string player_name;
  std::string os = "desktop";
  bool draw = false;
  std::uint64_t seed = 12345;
  Record reconnect;  // a Facebook game's record; null for the other modes
};

class Room {
 public:
  explicit Room(const RoomSetup& setup) {
    TestGame::Options o;
    o.os = setup.os;
    o.draw = setup.draw;
    o.seed = setup.seed;
    o.data_dir = CopyDataWithSentence(data_, "pl", setup.sentence, setup.hint);
    // A room left for the map finds it taking input: no consent is asked.
    o.wire = [](Game& g) {
      WireDesktop(g);
      g.SetConsentedServices(nullptr);
    };
    t = std::make_unique<TestGame>(o);
    Globals& g = t->globals();
    g.currentBotType = setup.bot_type;
    g.players = setup.players;
    g.roomIdInternet = setup.room_id;
    g.playerName = setup.player_name;
    if (setup.room_id != -1) {
      g.webModeSentence = setup.sentence;
      g.webModeHint = setup.hint;
    }
    if (!setup.reconnect.is_null()) {
      g.reconectInternetMode = 1;
      g.reconectData = std::make_unique<Record>(setup.reconnect);
    }
    t->game().engine.GotoScene("Level");
    t->Frame();
  }

  Game& game() { return t->game(); }
  Game_Controller& ctl() { return *t->Find<Game_Controller>(); }
  SentencePanel& board() { return *ctl().senetencePanel.get(); }
  Player& seat(int i) { return *ctl().Seat(i); }
  Player& on_turn() { return *ctl().SeatOnTurn(); }

  // Writes an action into the seat on turn and reports it past the checks, as the checked
  // path does once it has accepted one: the tests set up states the rules would refuse.
  void Report(int state, const Record& result = "") {
    Player& p = on_turn();
    p.state = state;
    p.action_result = result;
    p.ReportAction();
  }

  ScratchDir data_;
  std::unique_ptr<TestGame> t;
};

inline Record Piece(CashType type, long long value) {
  return Record{{"type", 1}, {"cash_type", static_cast<int>(type)}, {"value", value}};
}

inline std::vector<Record> SeatEntries(int n) {
  std::vector<Record> out;
  for (int i = 0; i < n; ++i)
    out.push_back(Record{{"name", "GRACZ " + std::to_string(i + 1)},
                         {"gender", 1},
                         {"avatar", "spr_profile_man_" + std::to_string(i)},
                         {"turn", i}});
  return out;
}

}  // namespace zel::test
