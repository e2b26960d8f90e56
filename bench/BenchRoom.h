#pragma once
#include <memory>

#include "app/Wiring.h"
#include "core/Globals.h"
#include "support/DataFixture.h"
#include "support/Harness.h"

namespace zel::bench {

// A drawn game room of the human and three bots over a board of four lines, run for a
// second so that its opening animations are over before anything is measured.
struct BenchRoom {
  BenchRoom() {
    test::TestGame::Options o;
    o.draw = true;
    o.data_dir = test::CopyDataWithSentence(scratch, "pl", "KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE",
                                            "PRZYSŁOWIE");
    o.wire = [](Game& g) { WireDesktop(g); };
    t = std::make_unique<test::TestGame>(o);
    t->globals().currentBotType = 1;  // the human and three bots
    t->game().engine.GotoScene("Level");
    t->Frame(60);
  }

  test::ScratchDir scratch;
  std::unique_ptr<test::TestGame> t;
};

}  // namespace zel::bench
