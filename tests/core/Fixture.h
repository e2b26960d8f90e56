#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace zel::test {

// Writes a file (and its folders) of a fixture data folder or file area.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sentence file with `count` numbered sentences.
inline std::string SentenceFile(int count) {
  std::string s = "[info]\ncount_of_sentences=" + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i)
    s += "\n[question_" + std::to_string(i) + "]\nquestion_text=ala ma kota " + std::to_string(i) +
         "\nhint=zdanie\n";
  return s;
}

}  // namespace zel::test
