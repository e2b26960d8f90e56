#include "platform/ProtectedStore.h"

#include "platform/Crypto.h"
#include "platform/ProtectedStoreLoad.h"

namespace zel {

namespace {

constexpr int kFormat = 1;

// Compact and canonical (object keys sorted), so the text hashed at save time is the text
// rebuilt at load time. Invalid UTF-8 in a string is replaced rather than thrown on.
std::string CanonicalText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

ProtectedStore::ProtectedStore(FileArea& area, Logger* log, std::string key)
    : area_(area), log_(log), key_(std::move(key)) {}

std::string ProtectedStore::Checksum(const std::string& data_text) const {
  return Sha256Hex(key_ + data_text);
}

bool ProtectedStore::Save(std::string_view rel, const nlohmann::json& map) {
  if (!map.is_object()) {
    if (log_) log_->Error("protected save " + std::string(rel) + ": not a key/value map");
    return false;
  }
  // Hash the very text that goes into the file: invalid UTF-8 has been replaced in it, so
  // the loaded data re-dumps to the same bytes.
  const std::string data_text = CanonicalText(map);
  std::string file = "{\"format\":" + std::to_string(kFormat) + ",\"sha256\":\"" +
                     Checksum(data_text) + "\",\"data\":" + data_text + "}";
  return area_.Write(rel, file);
}

ProtectedStore::LoadResult ProtectedStore::Load(std::string_view rel) {
  LoadResult result;
  auto text = area_.Read(rel);
  if (!text) return result;

  const char* problem = nullptr;
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem = "not a JSON object";
  } else {
    auto format = doc.find("format");
    auto sum = doc.find("sha256");
    auto data = doc.find("data");
    if (format == doc.end() || !format->is_number_integer() || format->get<long long>() != kFormat)
      problem = "unknown format";
    else if (sum == doc.end() || !sum->is_string() || data == doc.end())
      problem = "incomplete";
    else if (!data->is_object())
      problem = "data is not a key/value map";
    else if (sum->get_ref<const std::string&>() != Checksum(CanonicalText(*data)))
      problem = "checksum mismatch";
    else {
      result.status = LoadResult::Status::Ok;
      result.data = std::move(*data);
      return result;
    }
  }

  result.status = LoadResult::Status::Unreadable;
  const std::string name(rel);
  const bool moved = area_.MoveAside(rel);
  if (log_)
    log_->Warn("protected file " + name + " unreadable (" + problem + ")" +
               (moved ? ", moved aside to " + name + ".bad" : ", could not move it aside"));
  return result;
}

}  // namespace zel
