#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Logger.h"

namespace zel {

// Ini text: "[section]" headers and "key=value" lines. A value is everything after the
// first "=" to the end of the line, kept as it stands ("#" and ";" belong to it); only a
// trailing "\r" is dropped. Keys are trimmed. Lines starting with ";" are comments. Keys
// before the first header belong to the section "".
//
// Sections and keys keep their first-seen order for Serialize; lookups go through hash
// maps, since the sentence files are read a lot.
class IniFile {
 public:
  // name (a file name) only labels the log lines about skipped lines.
  static IniFile Parse(std::string_view text, Logger* log = nullptr, std::string_view name = {});
  // Section "" first (it has no header), then the others; a blank line between sections.
  // Line breaks inside a value cannot be represented and are written as spaces.
  std::string Serialize() const;

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def = "") const;
  // def unless the trimmed value is a number in full ("12", "-0.5", "1e3"; not "0x10").
  double ReadReal(std::string_view section, std::string_view key, double def = 0) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Whole numbers without a fraction or exponent ("12"); others with up to 15 significant
  // digits.
  void WriteReal(std::string_view section, std::string_view key, double value);
  void EraseKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

  // The text ReadReal accepts, and what WriteReal writes; shared with other readers of
  // numbers in text.
  static bool ParseReal(std::string_view text, double& out);
  static std::string FormatReal(double value);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

  struct Section {
    std::string name;
    std::vector<std::string> order;
    Map<std::string> values;
  };

  const Section* Find(std::string_view section) const;
  Section& Ensure(std::string_view section);

  std::vector<Section> sections_;
  Map<std::size_t> index_;  // section name -> position in sections_
};

}  // namespace zel
