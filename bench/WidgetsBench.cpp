// One frame of the game room with the prize wheel spinning over it and the consonant
// keyboard standing, updated and drawn with the software renderer at 480 x 854.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/Wiring.h"
#include "engine/Input.h"
#include "game/ConsonantsKeyboard.h"
#include "game/Game_Controller.h"
#include "game/Wheel.h"
#include "support/Harness.h"

namespace {

void BM_WidgetsFrame(benchmark::State& state) {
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
