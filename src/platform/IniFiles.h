#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Logger.h"
#include "platform/FileArea.h"
#include "platform/IniFile.h"

namespace zel {

// A missing file reads as an empty IniFile.
IniFile LoadIni(const FileArea& area, std::string_view rel, Logger* log);
bool SaveIni(FileArea& area, std::string_view rel, const IniFile& ini);

// Read-through cache of read-only data files: each file is read and parsed once, later
// look-ups answer from memory. Files written during the run must not be read through it.
class IniCache {
 public:
  explicit IniCache(const FileArea& area, Logger* log = nullptr) : area_(area), log_(log) {}

  // nullptr when the file is missing. The pointer stays valid until Clear().
  const IniFile* Get(std::string_view rel);
  bool Exists(std::string_view rel) { return Get(rel) != nullptr; }
  void Clear() { files_.clear(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  const FileArea& area_;
  Logger* log_;
  // nullptr remembers a missing file, so it is not looked for again.
  std::unordered_map<std::string, std::unique_ptr<IniFile>, Hash, std::equal_to<>> files_;
};

}  // namespace zel
