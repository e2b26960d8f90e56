#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "support/Harness.h"

namespace zel::test {

// A first start: every world's sentence count is read and every world gets its order file.
static void BM_FirstRunSentenceOrders(benchmark::State& state) {
  TestGame t({.language = "pl"});
  Game& g = t.game();
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& f : g.files.List("RandomSentences/*.ini")) g.files.Delete(f);
    g.userPreferences().current_question_number_per_category.clear();
    g.userPreferences().total_questions_number_per_category.clear();
    g.data_ini.Clear();  // the sentence files are read from disk, as at a real start
    state.ResumeTiming();
    InitializeSentencesNumberPerCategory(g);
    RandomizeAndSaveAllWorldsSentences(g, g.SentencesNumberPerCategory, 0);
  }
  state.counters["worlds"] = static_cast<double>(g.SentencesNumberPerCategory.size());
}
BENCHMARK(BM_FirstRunSentenceOrders)->Unit(benchmark::kMillisecond);

// The board's call for its next sentence: order file, sentence file, save.
static void BM_GetNextSentence(benchmark::State& state) {
  TestGame t({.language = "pl"});
  Game& g = t.game();
  for (auto _ : state) benchmark::DoNotOptimize(GetNextSentence(g, 1));
}
BENCHMARK(BM_GetNextSentence)->Unit(benchmark::kMicrosecond);

}  // namespace zel::test
