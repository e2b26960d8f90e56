// One frame of the game room (four seats, a board of four lines) updated and drawn with
// the software renderer at 480 x 854.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/Wiring.h"
#include "support/Harness.h"

namespace {

void BM_GameRoomFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  zel::test::ScratchDir scratch;
  const fs::path data = scratch.path() / "data";
  fs::copy(zel::test::SourceDir() / "data", data, fs::copy_options::recursive);
  fs::remove_all(data / "worlds_sentences");
  fs::create_directories(data / "worlds_sentences");
  std::ofstream(data / "worlds_sentences" / "world_sentences_1_pl.ini")
      << "[info]\ncount_of_sentences=1\n\n[question_0]\n"
         "question_text=KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE\nhint=PRZYSŁOWIE\n";
  zel::test::TestGame::Options o;
  o.draw = true;
  o.data_dir = data;
  o.wire = [](zel::Game& g) { zel::WireDesktop(g); };
  zel::test::TestGame t(o);
  t.globals().currentBotType = 1;  // the human and three bots
  t.game().engine.GotoScene("Level");
  t.Frame(60);
  for (auto _ : state) t.Frame(1);
}
BENCHMARK(BM_GameRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
