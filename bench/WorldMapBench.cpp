#include <benchmark/benchmark.h>

#include <cmath>

#include "app/Wiring.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "core/ui/MenuGates.h"
#include "support/Harness.h"
#include "worldmap/World_Room_Controller.h"

namespace zel::test {

// One frame of a world map while a flick carries it, updated and drawn with the software
// renderer at 480 x 854.
static void BM_WorldMapFrameWhileFlicking(benchmark::State& state) {
  TestGame t({.language = "pl", .draw = true, .wire = [](Game& g) { WireDesktop(g); }});
  Game& g = t.game();
  g.userPreferences().user_gender = 1;
  g.globals.PlayNewWorldAnimation = 0;
  g.engine.GotoScene("world_1");
  t.Frame();
  t.RunUntil([&] { return MainMenuControllEnable(g) == 1; }, 600);
  auto* c = t.Find<World_Room_Controller>();
  double sign = 1;
  for (auto _ : state) {
    if (c && std::abs(c->flicked) < 50) {
      // Keep the map moving up and down through its middle.
      sign = c->drawy > c->topline / 2 ? -1 : 1;
      c->flicked = 400 * sign;
    }
    t.Frame();
  }
}
BENCHMARK(BM_WorldMapFrameWhileFlicking)->Unit(benchmark::kMillisecond);

}  // namespace zel::test
