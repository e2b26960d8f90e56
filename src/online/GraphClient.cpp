/*
 * Sends graph requests and picture downloads and keeps their results until the callers ask for
 * them. Request and Download return an exchange number, Poll moves ended exchanges into ended_
 * under that number, and Take hands one out. AnswerOf then turns a graph result into JSON.
 */
#include "online/GraphClient.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/services/FacebookService.h"

namespace zel {

namespace {

std::string PercentEncoded(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes above 127 are valid for isalnum and give table indexes from 0 to 15.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // High half first: a comma is 0x2C, so it becomes %2C.
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

}  // namespace

bool IsGraphId(const std::string& id) {
  // The loop below would accept an empty id, so it is refused here.
  if (id.empty() || id.size() > 32) return false;
  for (unsigned char c : id)
    if (!std::isdigit(c)) return false;
  return true;
}

std::int64_t GraphClient::Request(const FacebookService& service, const std::string& path,
                                  const std::string& fields) {
  const std::string base = service.GraphUrl();
  // Exchange numbers start at 1, so 0 cannot be mistaken for one.
  if (base.empty()) return 0;
  return http_.StartGet(Address(base, path, fields, service.AccessToken()),
                        HttpClient::kMaxBodyBytes);
}

std::string GraphClient::Address(const std::string& graph_url, const std::string& path,
                                 const std::string& fields, const std::string& token) {
  std::string url = graph_url + path + "?";
  if (!fields.empty()) url += "fields=" + PercentEncoded(fields) + "&";
  return url + "access_token=" + PercentEncoded(token);
}

std::int64_t GraphClient::Download(const std::string& url) {
  return http_.StartGet(url, kMaxPictureBytes);
}

void GraphClient::Cancel(std::int64_t id) {
  // The exchange may still be running or its result may already wait in ended_; an unknown number
  // changes nothing in either.
  http_.Cancel(id);
  ended_.erase(id);
}

void GraphClient::Poll() {
  for (HttpResult& r : http_.Poll()) ended_[r.id] = std::move(r);
}

std::optional<HttpResult> GraphClient::Take(std::int64_t id) {
  auto it = ended_.find(id);
  if (it == ended_.end()) return std::nullopt;
  HttpResult r = std::move(it->second);
  ended_.erase(it);
  return r;
}

Record GraphClient::AnswerOf(const HttpResult& result) {
  if (result.status != 0 || result.http_status != 200) return nullptr;
  // Parsing without exceptions: malformed text gives a discarded value, which is no object and so
  // ends as null.
  Record json = Record::parse(result.body, nullptr, false);
  return json.is_object() ? json : Record(nullptr);
}

}  // namespace zel
