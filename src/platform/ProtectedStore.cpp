#include "platform/ProtectedStore.h"

#include <system_error>

#include "platform/Crypto.h"
#include "platform/LimitedJson.h"
#include "platform/ProtectedStoreLoad.h"

namespace zel {

namespace {

constexpr int kFormat = 1;
constexpr std::string_view kHead = "{\"format\":1,\"sha256\":\"";
constexpr std::string_view kBeforeData = "\",\"data\":";
constexpr std::size_t kSumDigits = 64;

// Compact and canonical (object keys sorted), so the text hashed at save time is the text
// rebuilt at load time. Invalid UTF-8 in a string is replaced rather than thrown on.
std::string CanonicalText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The checksum and the data text of a file laid out exactly as Save writes it, so the
// checksum can be checked over the bytes as read, before anything is parsed.
bool SplitOwnLayout(std::string_view bytes, std::string_view& sum, std::string_view& data) {
  const std::size_t data_at = kHead.size() + kSumDigits + kBeforeData.size();
  if (bytes.size() <= data_at || !bytes.starts_with(kHead) || bytes.back() != '}' ||
      bytes.substr(kHead.size() + kSumDigits, kBeforeData.size()) != kBeforeData)
    return false;
  sum = bytes.substr(kHead.size(), kSumDigits);
  data = bytes.substr(data_at, bytes.size() - data_at - 1);
  return true;
}

}  // namespace

ProtectedStore::ProtectedStore(FileArea& area, Logger* log, std::string key)
    : area_(area), log_(log), key_(std::move(key)) {}

std::string ProtectedStore::Checksum(std::string_view data_text) const {
  std::string text = key_;
  text.append(data_text);
  return Sha256Hex(text);
}

void ProtectedStore::Hold(std::string_view rel) {
  held_.emplace(rel);
}

bool ProtectedStore::Save(std::string_view rel, const nlohmann::json& map) {
  if (IsHeld(rel)) {
    if (log_ && refusal_logged_.emplace(rel).second)
      log_->Warn("protected save " + std::string(rel) +
                 ": not written in this run, the file there could not be read");
    return false;
  }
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

const char* ProtectedStore::Check(const std::string& bytes, nlohmann::json& data) const {
  std::string_view sum_text, data_text;
  if (SplitOwnLayout(bytes, sum_text, data_text)) {
    if (sum_text != Checksum(data_text)) return "checksum mismatch";
    auto parsed = ParseLimitedJson(data_text);
    if (!parsed) return "not a JSON object";
    if (!parsed->is_object()) return "data is not a key/value map";
    data = std::move(*parsed);
    return nullptr;
  }
  // Laid out otherwise (by hand, or reformatted): parsed with its depth limited, so the
  // canonical text rebuilt for the checksum is shallow too.
  auto doc = ParseLimitedJson(bytes);
  if (!doc || !doc->is_object()) return "not a JSON object";
  auto format = doc->find("format");
  auto sum = doc->find("sha256");
  auto found = doc->find("data");
  if (format == doc->end() || !format->is_number_integer() || format->get<long long>() != kFormat)
    return "unknown format";
  if (sum == doc->end() || !sum->is_string() || found == doc->end()) return "incomplete";
  if (!found->is_object()) return "data is not a key/value map";
  if (sum->get_ref<const std::string&>() != Checksum(CanonicalText(*found)))
    return "checksum mismatch";
  data = std::move(*found);
  return nullptr;
}

ProtectedStore::LoadResult ProtectedStore::Load(std::string_view rel) {
  using ReadStatus = FileArea::ReadResult::Status;
  LoadResult result;
  const std::string name(rel);
  FileArea::ReadResult read = area_.ReadWithStatus(rel, kMaxFileBytes);
  if (read.status == ReadStatus::Missing) return result;
  if (read.status == ReadStatus::Failed) {
    result.status = LoadResult::Status::ReadError;
    Hold(rel);
    if (log_)
      log_->Warn("protected file " + name + " cannot be read (" +
                 std::error_code(read.error, std::generic_category()).message() +
                 "): kept as it is and not written in this run");
    return result;
  }

  const char* problem = nullptr;
  if (read.status == ReadStatus::NotAFile)
    problem = "not a regular file";
  else if (read.status == ReadStatus::TooLarge)
    problem = "too large";
  else if (!(problem = Check(read.bytes, result.data))) {
    result.status = LoadResult::Status::Ok;
    return result;
  }

  result.status = LoadResult::Status::Unreadable;
  result.data = nlohmann::json::object();
  const bool moved = area_.MoveAside(rel);
  // What cannot be moved aside must not be overwritten either.
  if (!moved) Hold(rel);
  if (log_)
    log_->Warn("protected file " + name + " unreadable (" + problem + ")" +
               (moved ? ", moved aside to " + name + ".bad" : ", could not move it aside"));
  return result;
}

}  // namespace zel
