/*
 * Connects ini text to files in a FileArea: whole files are loaded or saved, and the cache keeps
 * what it has parsed by name.
 */
#include "platform/IniFiles.h"

namespace zel {

IniFile LoadIni(const FileArea& area, std::string_view rel, Logger* log) {
  auto text = area.Read(rel);
  return text ? IniFile::Parse(*text, log, rel) : IniFile{};
}

bool SaveIni(FileArea& area, std::string_view rel, const IniFile& ini) {
  return area.Write(rel, ini.Serialize());
}

const IniFile* IniCache::Get(std::string_view rel) {
  auto it = files_.find(rel);
  if (it == files_.end()) {
    std::unique_ptr<IniFile> parsed;
    // A failed read stores null, so the next Get finds that entry and does not read again.
    if (auto text = area_.Read(rel))
      parsed = std::make_unique<IniFile>(IniFile::Parse(*text, log_, rel));
    it = files_.emplace(std::string(rel), std::move(parsed)).first;
  }
  return it->second.get();
}

}  // namespace zel
