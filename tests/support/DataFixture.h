#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace zel::test {

// One question of a world's sentence file.
struct Question {
  std::string sentence;
  std::string hint;
};

// Writes the sentence file of one world in one language, holding these questions.
inline void WriteWorldSentences(const std::filesystem::path& data, int world,
                                const std::string& language,
                                const std::vector<Question>& questions) {
  std::ofstream out(data / "worlds_sentences" /
                    ("world_sentences_" + std::to_string(world) + "_" + language + ".ini"));
  out << "[info]\ncount_of_sentences=" << questions.size() << "\n";
  for (std::size_t i = 0; i < questions.size(); ++i)
    out << "\n[question_" << i << "]\nquestion_text=" << questions[i].sentence
        << "\nhint=" << questions[i].hint << "\n";
}

// Copies the repo's data into the scratch folder with an empty sentence folder, for the
// caller to fill; returns the copy.
inline std::filesystem::path CopyDataWithoutSentences(const ScratchDir& scratch) {
  namespace fs = std::filesystem;
  fs::path data = scratch.path() / "data";
  fs::copy(SourceDir() / "data", data, fs::copy_options::recursive);
  fs::remove_all(data / "worlds_sentences");
  fs::create_directories(data / "worlds_sentences");
  return data;
}

// A copy of the repo's data in the scratch folder whose world 1 holds one sentence in
// that language; returns the copy.
inline std::filesystem::path CopyDataWithSentence(const ScratchDir& scratch,
                                                  const std::string& language,
                                                  const std::string& sentence,
                                                  const std::string& hint) {
  std::filesystem::path data = CopyDataWithoutSentences(scratch);
  WriteWorldSentences(data, 1, language, {{sentence, hint}});
  return data;
}

}  // namespace zel::test
