#pragma once
#include <nlohmann/json_fwd.hpp>
#include <set>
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
// from defaults, so the next save cannot destroy what a player might still recover. A
// file that is there but cannot be read at all (permissions, an I/O error) is left where
// it is and is not written again in this run: it may well hold the player's progress,
// and it may be readable at the next start.
class ProtectedStore {
 public:
  // What Load found, with the map it read (platform/ProtectedStoreLoad.h).
  struct LoadResult;

  // Longer saves are damage: the game's own are a few KiB.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  ProtectedStore(FileArea& area, Logger* log, std::string key);

  // map must be a JSON object. Crash-safe through FileArea::Write. A held file is not
  // written (false, logged once).
  bool Save(std::string_view rel, const nlohmann::json& map);
  // Never throws, never blocks. Unreadable and ReadError come with an empty object.
  LoadResult Load(std::string_view rel);
  // Saves to rel are refused for the rest of the run.
  void Hold(std::string_view rel);
  bool IsHeld(std::string_view rel) const { return held_.count(rel) > 0; }

 private:
  std::string Checksum(std::string_view data_text) const;
  // The checked map of a file's bytes, or the reason it is refused.
  const char* Check(const std::string& bytes, nlohmann::json& data) const;

  FileArea& area_;
  Logger* log_;
  std::string key_;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> refusal_logged_;
};

}  // namespace zel
