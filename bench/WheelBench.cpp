// One frame of the game room while the prize wheel turns over it, as a player sees it: the
// human spun by touch and nothing else is open. Updated and drawn with the software
// renderer at 480 x 854; compare with BM_GameRoomFrame, the room alone.
#include <benchmark/benchmark.h>

#include "BenchRoom.h"
#include "game/ActionButtons.h"
#include "game/Game_Controller.h"
#include "game/Wheel.h"

namespace {

void BM_TurningWheelFrame(benchmark::State& state) {
  zel::bench::BenchRoom room;
  zel::test::TestGame& t = *room.t;
  auto* spin = t.Find<zel::Spin_Button>();
  if (!spin || t.RunUntil([&] { return spin->faded_in(); }, 300) < 0) {
    state.SkipWithError("the spin button never came");
    return;
  }
  t.Tap(spin->x + spin->width() / 2, spin->y + spin->height() / 2);
  zel::Wheel* wheel = t.Find<zel::Game_Controller>()->wheel.get();
  if (t.RunUntil([&] { return wheel->waiting_for_finger(); }, 200) < 0) {
    state.SkipWithError("the wheel never rose");
    return;
  }
  t.Press(500, 900);
  t.Move(380, 900);
  t.Release(260, 900);
  for (auto _ : state) {
    // Keep it turning: a wheel about to stop is set going again outside the measurement.
    if (std::abs(wheel->speed) < 30) {
      state.PauseTiming();
      wheel->speed = wheel->max_speed;
      state.ResumeTiming();
    }
    t.Frame(1);
  }
  if (!wheel->spinning) state.SkipWithError("the wheel stopped while measured");
}
BENCHMARK(BM_TurningWheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
