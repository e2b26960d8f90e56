/*
 * Runs HTTP exchanges side by side on one libcurl multi handle. Begin configures an easy handle
 * and files its Transfer in transfers_; Drive lets curl work and passes what is done to Finish,
 * which queues a result in ended_ for Poll to hand out. An exchange that cannot start goes
 * straight to ended_ with status -1, so callers get a number either way and learn of the failure
 * from Poll. Transfers advance only while Poll or Wait is called.
 */
#include "online/HttpClient.h"

#include <curl/curl.h>

#include "engine/Logger.h"
#include "online/ServerAddress.h"

namespace zel {

// Curl holds this object's address while the transfer runs, so it lives behind a unique_ptr and
// must outlast the easy handle's use. The handle and the header list are not freed with it:
// whoever drops a Transfer frees them first.
struct HttpClient::Transfer {
  std::int64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t max_bytes = HttpClient::kMaxBodyBytes;
  bool too_large = false;
};

namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  const std::size_t n = size * count;
  // Tested before appending, so the body never grows past the limit: with 1,048,000 bytes held and
  // a limit of 1,048,576, a chunk of 1,000 is refused whole. Reaching the limit exactly is
  // allowed.
  if (t->body.size() + n > t->max_bytes) {
    t->too_large = true;
    return 0;  // makes curl end the transfer with an error
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

HttpClient::HttpClient(Logger& log) : log_(log) {
  // Reference-counted and thread-safe in libcurl since 7.84: every client (every game
  // context) takes its own share, so no process-wide start-up order is needed.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [easy, t] : transfers_) {
    // Each easy handle leaves the multi handle before its cleanup, and the header list goes last
    // because curl does not copy it.
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
  }
  transfers_.clear();
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

std::int64_t HttpClient::Start(const std::string& url, const std::string& json_body) {
  return Begin(url, &json_body, kMaxBodyBytes);
}

std::int64_t HttpClient::StartGet(const std::string& url, std::size_t max_bytes) {
  return Begin(url, nullptr, max_bytes);
}

// A null json_body makes this a GET; an empty string would still be a POST.
std::int64_t HttpClient::Begin(const std::string& url, const std::string* json_body,
                               std::size_t max_bytes) {
  // Taken before the first check, so a refused address gets its own number too.
  const std::int64_t id = ++last_id_;
  if (!IsAllowedServerUrl(url)) {
    log_.Error("server address refused (https only, http for this machine only): " + UrlHost(url));
    ended_.push_back({id, -1, 0, {}});
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->max_bytes = max_bytes;
  t->easy = curl_easy_init();
  if (!t->easy) {
    ended_.push_back({id, -1, 0, {}});
    return id;
  }
  CURL* e = t->easy;
  if (json_body) t->headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // The address check covers only the URL passed in, so a redirect is not followed; it comes back
  // as a complete result with its 3xx status.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kHardLimitMs);
  // Stops a reply whose announced length is too large; WriteBody counts the bytes that really
  // arrive.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes));
  if (json_body) {
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // The size must be set before COPYPOSTFIELDS, which otherwise measures the text up to its
    // first zero byte. Curl copies the body there, so the caller's string may go away.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json_body->size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, json_body->c_str());
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    curl_slist_free_all(t->headers);
    ended_.push_back({id, -1, 0, {}});
    return id;
  }
  transfers_[e] = std::move(t);
  return id;
}

// Queues the result and frees the curl side, but leaves the entry in transfers_ for the caller to
// erase. A failed exchange reports HTTP status 0 and no body, even if part of one arrived.
void HttpClient::Finish(Transfer& t, int status) {
  HttpResult r;
  r.id = t.id;
  r.status = status;
  if (status == 0) {
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.http_status);
    r.body = std::move(t.body);
  }
  ended_.push_back(std::move(r));
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headers);
}

void HttpClient::Cancel(std::int64_t id) {
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    if (it->second->id != id) continue;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    curl_slist_free_all(it->second->headers);
    transfers_.erase(it);
    return;
  }
}

void HttpClient::Drive() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = transfers_.find(msg->easy_handle);
    if (it == transfers_.end()) continue;
    // Copied now, because the message is no longer valid once Finish removes the handle.
    const CURLcode code = msg->data.result;
    if (code != CURLE_OK && !it->second->too_large)
      log_.Info(std::string("server exchange failed: ") + curl_easy_strerror(code));
    if (it->second->too_large) log_.Info("server reply too large: refused");
    // Success here means the exchange completed: a 404 also gives 0, with the code in http_status.
    Finish(*it->second, code == CURLE_OK ? 0 : -1);
    transfers_.erase(it);
  }
}

std::vector<HttpResult> HttpClient::Poll() {
  Drive();
  std::vector<HttpResult> out(std::make_move_iterator(ended_.begin()),
                              std::make_move_iterator(ended_.end()));
  ended_.clear();
  return out;
}

void HttpClient::Wait(int timeout_ms) {
  if (transfers_.empty()) return;
  int fds = 0;
  // This may end the last transfer, hence the second test: polling with nothing left would just
  // sit out the timeout.
  Drive();
  if (transfers_.empty()) return;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeout_ms, &fds);
  Drive();
}

}  // namespace zel
