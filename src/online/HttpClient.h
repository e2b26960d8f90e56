#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zel {

class Logger;

// The end of one HTTP exchange, as the request queue reads it.
struct HttpResult {
  std::int64_t id = 0;
  // 0: complete (the body and the HTTP status are read); below 0: the exchange failed
  // (refused, reset, address not allowed, body too large).
  int status = 0;
  long http_status = 0;
  std::string body;
};

// Asynchronous HTTP POSTs on libcurl's multi interface, on the game's one thread: Start
// never waits, Poll (once a frame) collects what has ended. Exchanges that are no longer
// wanted simply run out; their results still come through Poll and are ignored there.
class HttpClient {
 public:
  explicit HttpClient(Logger& log);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a POST of a JSON body; returns the exchange id (never 0 or negative).
  std::int64_t Start(const std::string& url, const std::string& json_body);
  // Starts a GET (downloads, graph requests); a body over max_bytes ends the exchange as a
  // failure. Same address rule as the POSTs.
  std::int64_t StartGet(const std::string& url, std::size_t max_bytes);
  // Cuts an exchange off that nobody waits for any more; its end is never reported.
  void Cancel(std::int64_t id);
  // Drives the transfers without blocking and hands out the exchanges that ended.
  std::vector<HttpResult> Poll();
  // Blocks up to timeout_ms for network activity, then drives the transfers; the results
  // wait for the next Poll. For tests and tools that step frames faster than real time.
  void Wait(int timeout_ms);
  // Exchanges started whose end has not been collected by Wait or Poll yet.
  int InFlight() const { return static_cast<int>(transfers_.size()); }

  // A transfer that neither ends nor is wanted any more is cut off after this long.
  static constexpr long kHardLimitMs = 30'000;
  // Replies of the game server are small; anything larger is refused as a failure.
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;

  struct Transfer;  // one exchange on the wire (defined with the curl calls)

 private:
  std::int64_t Begin(const std::string& url, const std::string* json_body, std::size_t max_bytes);
  void Drive();
  void Finish(Transfer& t, int status);

  Logger& log_;
  void* multi_ = nullptr;  // CURLM*
  std::int64_t last_id_ = 0;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;  // by CURL* easy handle
  std::deque<HttpResult> ended_;
};

}  // namespace zel
