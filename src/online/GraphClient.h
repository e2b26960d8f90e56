#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Globals.h"
#include "online/HttpClient.h"

namespace zel {

class FacebookService;
class Logger;

// Graph requests and picture downloads of the social network, on an HTTP client of their
// own, polled once a frame. Callers keep the number a request got and look its end up
// later; the ends nobody takes are dropped when their caller cancels.
class GraphClient {
 public:
  // A downloaded picture larger than this is refused (the game asks for 200 px squares).
  static constexpr std::size_t kMaxPictureBytes = std::size_t{512} * 1024;

  explicit GraphClient(Logger& log) : http_(log) {}

  // GET <graph address><path>?fields=<fields>&access_token=<token>. A path the caller has
  // not checked (ids as digits only) must never come here. Returns 0 when there is no graph.
  std::int64_t Request(const FacebookService& service, const std::string& path,
                       const std::string& fields);
  // A picture from an address a graph answer named: https, or http to this machine.
  std::int64_t Download(const std::string& url);
  void Cancel(std::int64_t id);
  // <graph address><path>?fields=<fields>&access_token=<token>, the values encoded.
  static std::string Address(const std::string& graph_url, const std::string& path,
                             const std::string& fields, const std::string& token);
  void Poll();

  // The end of an exchange once it has come (then forgotten), else nullopt.
  std::optional<HttpResult> Take(std::int64_t id);
  // A graph answer as a JSON object, or null for a failed exchange or anything else.
  static Record AnswerOf(const HttpResult& result);

  HttpClient& http() { return http_; }

 private:
  HttpClient http_;
  std::map<std::int64_t, HttpResult> ended_;
};

// A graph id goes into a path only as digits.
bool IsGraphId(const std::string& id);

}  // namespace zel
