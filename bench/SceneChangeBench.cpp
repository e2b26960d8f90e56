// The longest frame of a round trip from the world map into the game room and back, drawn
// with the software renderer at 480 x 854 after start-up has run its warm-up. Each iteration
// is one round trip; its time is its longest frame. The file area is on the disk (0) or in
// memory (1): opening the room saves the sentence order, and on a busy disk that save alone
// can outlast everything drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "RunFolder.h"
#include "app/Wiring.h"
#include "core/Globals.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/ui/MenuGates.h"
#include "game/LevelBackButton.h"
#include "support/Harness.h"
#include "worldmap/Level_Button.h"

namespace zel::test {

namespace {

// Runs frames until pred holds (at most max_frames) and returns the longest, in seconds.
template <class Pred>
double LongestFrameUntil(TestGame& t, Pred pred, int max_frames) {
  double longest = 0;
  for (int i = 0; i < max_frames && !pred(); ++i) {
    auto t0 = std::chrono::steady_clock::now();
    t.Frame();
    longest = std::max(
        longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return longest;
}

// A tap whose two frames count like any other.
double TimedTap(TestGame& t, double x, double y) {
  auto t0 = std::chrono::steady_clock::now();
  t.Press(x, y);
  auto t1 = std::chrono::steady_clock::now();
  t.Release(x, y);
  auto t2 = std::chrono::steady_clock::now();
  return std::max(std::chrono::duration<double>(t1 - t0).count(),
                  std::chrono::duration<double>(t2 - t1).count());
}

Level_Button* ActiveLevel(TestGame& t) {
  for (Level_Button* b : t.game().engine.scene().All<Level_Button>())
    if (b->isActive == 1) return b;
  return nullptr;
}

// Enough frames after a scene starts for its cover to fade and its opening to settle.
constexpr int kSettleFrames = 90;

void BM_SceneChangeLongestFrame(benchmark::State& state) {
  state.SetLabel(state.range(0) ? "memory" : "disk");
  bench::RunFolder files(state.range(0) != 0);
  TestGame t({.language = "pl", .draw = true, .files_dir = files.path(), .wire = [](Game& g) {
                WireDesktop(g);
              }});
  Game& g = t.game();
  g.userPreferences().user_gender = 1;  // no profile chooser over the map
  g.globals.PlayNewWorldAnimation = 0;
  if (t.RunUntilScene("world_1") < 0 ||
      t.RunUntil([&] { return MainMenuControllEnable(g) == 1; }, 600) < 0) {
    state.SkipWithError("the map never took input");
    return;
  }
  double into_room = 0, back_to_map = 0;
  const int made_at_start = g.assets.rasterised();
  for (auto _ : state) {
    Level_Button* level = ActiveLevel(t);
    if (!level) {
      state.SkipWithError("no active level on the map");
      return;
    }
    double in = TimedTap(t, level->x, level->y);
    in = std::max(in, LongestFrameUntil(
                          t, [&] { return t.SceneName() == "Level"; }, 120));
    in = std::max(in, LongestFrameUntil(
                          t, [] { return false; }, kSettleFrames));
    auto* back = t.Find<LevelBackButton>();
    if (!back) {
      state.SkipWithError("the room has no back button");
      return;
    }
    double out = TimedTap(t, back->x + 40, back->y + 40);
    out = std::max(out, LongestFrameUntil(
                            t, [&] { return t.SceneName() == "world_1"; }, 120));
    out = std::max(out, LongestFrameUntil(
                            t, [&] { return MainMenuControllEnable(g) == 1; }, 600));
    if (t.SceneName() != "world_1") {
      state.SkipWithError("the room never went back to the map");
      return;
    }
    into_room = std::max(into_room, in);
    back_to_map = std::max(back_to_map, out);
    state.SetIterationTime(std::max(in, out));
  }
  state.counters["into_room_ms"] = into_room * 1000;
  state.counters["back_to_map_ms"] = back_to_map * 1000;
  // Art made during the round trips, after start-up's warm-up.
  state.counters["art_made"] = g.assets.rasterised() - made_at_start;
}
BENCHMARK(BM_SceneChangeLongestFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zel::test
