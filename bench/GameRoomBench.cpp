// One frame of the game room (four seats, a board of four lines) updated and drawn with
// the software renderer at 480 x 854.
#include <benchmark/benchmark.h>

#include "BenchRoom.h"

namespace {

void BM_GameRoomFrame(benchmark::State& state) {
  zel::bench::BenchRoom room;
  for (auto _ : state) room.t->Frame(1);
}
BENCHMARK(BM_GameRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
