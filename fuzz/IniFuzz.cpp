// Ini text as the data files and the game's own saves hold it: parsing, reading numbers
// and writing it out again never fail, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  zel::IniFile ini = zel::IniFile::Parse(text);
  for (const auto& section : ini.SectionNames())
    for (const auto& key : ini.KeyNames(section)) ini.ReadReal(section, key, -1);
  zel::IniFile::Parse(ini.Serialize());
  return 0;
}
