// Start-up costs: InitGlobals over the game's full data, and one frame of the Logo scene
// drawn with the software renderer at the desktop window size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "RunFolder.h"
#include "core/InitGlobals.h"
#include "core/SceneCovers.h"
#include "core/Scenes.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

using zel::bench::RunFolder;

const char* Where(const benchmark::State& state) {
  return state.range(0) ? "memory" : "disk";
}

// A game context over the repo's data, with its scenes registered but not started, so the
// timed part is InitGlobals alone.
std::unique_ptr<TestGame> ReadyForInit(const std::filesystem::path& files) {
  auto t = std::make_unique<TestGame>(TestGame::Options{.files_dir = files, .boot = false});
  RegisterCoreScenes(t->game());
  return t;
}

// The very first start: no saved files, so every world's sentence order is made and saved.
void BM_InitGlobals_FirstRun(benchmark::State& state) {
  state.SetLabel(Where(state));
  for (auto _ : state) {
    state.PauseTiming();
    auto files = std::make_unique<RunFolder>(state.range(0) != 0);
    auto t = ReadyForInit(files->path());
    state.ResumeTiming();
    InitGlobals(t->game());
    state.PauseTiming();
    t.reset();
    files.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitGlobals_FirstRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A later start: the preferences and sentence orders of an earlier run are on disk.
void BM_InitGlobals_LaterRun(benchmark::State& state) {
  state.SetLabel(Where(state));
  RunFolder files(state.range(0) != 0);
  ReadyForInit(files.path())->game().Boot();  // the earlier run
  for (auto _ : state) {
    state.PauseTiming();
    auto t = ReadyForInit(files.path());
    state.ResumeTiming();
    InitGlobals(t->game());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitGlobals_LaterRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of the Logo scene at 480 x 854 pixels: the splash with its logo, and the
// cover while it fades. The scene starts over whenever it would leave.
void BM_LogoFrame(benchmark::State& state) {
  TestGame t({.display_w = 480, .display_h = 854, .draw = true});
  if (t.RunUntilScene("Logo") < 0) {
    state.SkipWithError("the Logo scene never started");
    return;
  }
  for (auto _ : state) {
    if (t.CountOf<LeaveRoomAnimation>() > 0) t.game().engine.GotoScene("Logo");
    t.Frame();
  }
  if (t.SceneName() != "Logo") state.SkipWithError("left the Logo scene while measuring");
}
BENCHMARK(BM_LogoFrame)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zel::test
