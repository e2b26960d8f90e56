#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Wiring.h"
#include "core/Record.h"
#include "core/Wheels.h"
#include "core/services/ConsentedServices.h"
#include "game/ActionButtons.h"
#include "game/GameKeyboard.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"
#include "game/Start_Button.h"
#include "game/Wheel.h"
#include "support/DataFixture.h"
#include "support/Harness.h"

namespace zel::test {

// A game room in any language over a copy of the repo's data whose world 1 holds one
// fixture sentence, optionally with a fixture wheel put in place of the world's own.
struct WidgetRoomSetup {
  std::string language = "pl";
  std::string sentence = "ALA MA#KOTA I PSA";
  std::string hint = "ZWIERZĘTA";
  int bot_type = -1;             // a single-player level's kind
  int people = 2;                // hot-seat seats when bot_type is -1
  std::vector<long long> wheel;  // piece ids in wheel order; empty: the world's wheel
  bool draw = false;
};

class WidgetRoom {
 public:
  explicit WidgetRoom(const WidgetRoomSetup& setup) {
    TestGame::Options o;
    o.language = setup.language;
    // Only a phone build follows the device's language.
    o.desktop_build = setup.language == "pl";
    o.os = o.desktop_build ? "desktop" : "android";
    o.draw = setup.draw;
    o.data_dir = CopyDataWithSentence(data_, setup.language, setup.sentence, setup.hint);
    // A room left for the map finds it taking input: no consent is asked.
    o.wire = [](Game& g) {
      WireDesktop(g);
      g.SetConsentedServices(nullptr);
    };
    t = std::make_unique<TestGame>(o);
    Globals& g = t->globals();
    g.currentBotType = setup.bot_type;
    if (setup.bot_type == -1)
      for (int i = 0; i < setup.people; ++i)
        g.players.push_back(Record{{"name", "GRACZ " + std::to_string(i + 1)},
                                   {"gender", 1},
                                   {"avatar", "spr_profile_man_" + std::to_string(i)},
                                   {"turn", i}});
    t->game().engine.GotoScene("Level");
    t->Frame();
    if (!setup.wheel.empty()) UseWheel(setup.wheel);
  }

  Game& game() { return t->game(); }
  Scene& scene() { return t->game().engine.scene(); }
  Game_Controller& ctl() { return *t->Find<Game_Controller>(); }
  SentencePanel& board() { return *ctl().senetencePanel.get(); }
  Player& seat(int i) { return *ctl().Seat(i); }
  Player& on_turn() { return *ctl().SeatOnTurn(); }
  // The game's wheel, shown or hidden.
  Wheel& wheel() { return *ctl().wheel.get(); }

  // Puts a wheel of these piece ids in place of the game's, built as the controller does.
  void UseWheel(const std::vector<long long>& ids) {
    Game_Controller& c = ctl();
    if (Wheel* old = c.wheel.get()) {
      old->SetActive(true);
      old->Destroy();
    }
    c.wheel_values.clear();
    for (long long id : ids) c.wheel_values.push_back(get_piece_type_from_id(game(), id));
    Wheel* w = scene().Create<Wheel>();
    w->on_wheel_pieces = c.wheel_values;
    w->BuildPieces();
    w->SetActive(false);
    c.wheel = w;
  }

  // Writes an action into the seat on turn and reports it past the checks, as the checked
  // path does once it has accepted one: the tests set up states the rules would refuse.
  void Report(int state, const Record& result = "") {
    Player& p = on_turn();
    p.state = state;
    p.action_result = result;
    p.ReportAction();
  }

  // Removes the hand-over screen and the action buttons, for tests that open widgets by
  // reports: nothing else then stands under a tap.
  void ClearTapTargets() {
    for (Start_Button* b : scene().All<Start_Button>()) b->Destroy();
    for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->Destroy();
  }

  // Waits until a keyboard of that kind stands fully slid in.
  template <class K>
  K& Opened() {
    RunUntil(
        [&] {
          K* k = t->Find<K>();
          return k && !k->animatingKeyboardSlideIn && !k->sliding_out();
        },
        1500);
    return *t->Find<K>();
  }
  void TapKey(const KeyboardKey* k) { t->Tap(k->x + k->key_w / 2, k->y + k->key_h / 2); }
  void TapButton(const KeyboardButton* b) { t->Tap(b->x + b->width() / 2, b->y + b->height() / 2); }
  void TapButton(const Action_Background_Button* b) {
    t->Tap(b->x + b->width() / 2, b->y + b->height() / 2);
  }

  // A tap in the middle of an object's hit area given by its top-left corner and size.
  void TapBox(const Object& o, double w, double h) { t->Tap(o.x + w / 2, o.y + h / 2); }

  // A finger drag over the wheel from (x0, y) to (x1, y) in `frames` moves, then released.
  void Drag(double x0, double x1, double y, int frames) {
    t->Press(x0, y);
    for (int i = 1; i <= frames; ++i) t->Move(x0 + (x1 - x0) * i / frames, y);
    t->Release(x1, y);
  }

  int RunUntil(const std::function<bool()>& pred, int max_frames = 2000) {
    return t->RunUntil(pred, max_frames);
  }

  ScratchDir data_;
  std::unique_ptr<TestGame> t;
};

}  // namespace zel::test
