#pragma once
#include <memory>

#include "app/Wiring.h"
#include "core/Globals.h"
#include "core/SceneArtWarmer.h"
#include "support/DataFixture.h"
#include "support/Harness.h"

namespace zel::bench {

// A drawn game room of the human and three bots over a board of four lines, run until its
// opening animations are over and its art is all made before anything is measured (the room
// is entered directly, without the warm-up of start-up).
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
    t->RunUntil([&] { return t->CountOf<SceneArtWarmer>() == 0; }, 1200);
  }

  test::ScratchDir scratch;
  std::unique_ptr<test::TestGame> t;
};

}  // namespace zel::bench
