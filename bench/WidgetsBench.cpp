// One frame of the game room with the prize wheel spinning over it and the consonant
// keyboard standing, updated and drawn with the software renderer at 480 x 854.
#include <benchmark/benchmark.h>

#include "BenchRoom.h"
#include "engine/Input.h"
#include "game/ConsonantsKeyboard.h"
#include "game/Game_Controller.h"
#include "game/Wheel.h"
#include "support/Harness.h"

namespace {

void BM_WidgetsFrame(benchmark::State& state) {
  zel::bench::BenchRoom room;
  zel::test::TestGame& t = *room.t;
  auto* ctl = t.Find<zel::Game_Controller>();
  zel::Scene& scene = t.game().engine.scene();
  scene.CreateAt<zel::ConsonantsKeyboard>(ctl->consonantKeyboardPosX, ctl->consonantKeyboardPosY);
  zel::Wheel* wheel = ctl->wheel.get();
  wheel->SetActive(true);
  wheel->ShowForSpin();
  t.RunUntil([&] { return wheel->waiting_for_finger(); }, 200);
  t.Press(500, 900);
  t.Move(380, 900);
  t.Release(260, 900);
  for (auto _ : state) {
    // Keep it turning: a stopped wheel is set spinning again outside the measurement.
    if (!wheel->spinning) {
      state.PauseTiming();
      wheel->taken_index = -1;
      wheel->spinning = true;
      wheel->speed = wheel->max_speed;
      state.ResumeTiming();
    }
    t.Frame(1);
  }
}
BENCHMARK(BM_WidgetsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
