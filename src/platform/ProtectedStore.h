#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/Logger.h"
#include "platform/FileArea.h"

namespace zel {

// Saves of key/value maps that notice tampering and damage. A file holds
//   {"format":1,"sha256":"<hex>","data":{...}}
// where the checksum is SHA-256 over the key followed by the compact JSON of "data". The
// key is a build setting; it is never logged.
//
// A file that fails any check is moved aside to "<name>.bad" before the caller starts
// from defaults, so the next save cannot destroy what a player might still recover.
class ProtectedStore {
 public:
  // What Load found, with the map it read (platform/ProtectedStoreLoad.h).
  struct LoadResult;

  ProtectedStore(FileArea& area, Logger* log, std::string key);

  // map must be a JSON object. Crash-safe through FileArea::Write.
  bool Save(std::string_view rel, const nlohmann::json& map);
  // Never throws. Unreadable comes with an empty object.
  LoadResult Load(std::string_view rel);

 private:
  std::string Checksum(const std::string& data_text) const;

  FileArea& area_;
  Logger* log_;
  std::string key_;
};

}  // namespace zel
