/*
 * Answers HTTP posts from in-memory state, with switchable faults, so that game clients can be
 * tested against it. A post is decoded, logged and then either disturbed by a fault or passed to
 * the handler found under its service and code. Tests change accounts, faults and routes from
 * their own threads while worker threads serve requests, so that state is guarded by one mutex.
 * Handlers run with the mutex already held and reach the members directly. The player handlers
 * share an account map whose keys join folder, platform and player id.
 */
#include "server/GameServer.h"

#include <httplib.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>

#include "server/Listening.h"
#include "server/ServiceHelpers.h"

namespace zel::test {

namespace {

using json = nlohmann::json;

constexpr const char* kPlayer = "zelmora.php";

// A whole number written as the game signs it; "" when the value is none.
std::string Whole(const json& body, const char* key) {
  // Fractions and quoted numbers give "" just like a missing key, so the caller needs only one
  // check for emptiness.
  auto it = body.find(key);
  if (it == body.end() || !it->is_number_integer()) return "";
  return std::to_string(it->get<long long>());
}

// Counted in code points, not bytes, so accented and Cyrillic nicks get the same room as ASCII
// ones.
constexpr std::size_t kMaxNickCharacters = 14;

// Counts the bytes that do not continue a UTF-8 sequence (continuation bytes look like 10xxxxxx).
// "Żaba" is 5 bytes, but the second byte of "Ż" is skipped, which gives 4.
std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string GameServer::Sha1Hex(const std::string& text) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string out;
  // Two hex digits and the terminating zero; the 20 digest bytes give 40 lowercase characters.
  char buf[3];
  for (unsigned char c : digest) {
    std::snprintf(buf, sizeof buf, "%02x", c);
    out += buf;
  }
  return out;
}

// The routes are filled in without the lock, which works because no serving thread exists before
// Start.
GameServer::GameServer(std::string salt) : salt_(std::move(salt)) {
  AddPlayerService();
  AddGameRoomService();
}

GameServer::~GameServer() {
  Stop();
}

bool GameServer::Start(const std::string& host, int port) {
  http_ = std::make_unique<httplib::Server>();
  http_->set_tcp_nodelay(true);
  // Hanging requests hold a worker each.
  http_->new_task_queue = [] { return new httplib::ThreadPool(32); };
  // The first group keeps its trailing slash and may be absent: "/zelmora_pt/zelmora.php" gives
  // the folder "zelmora_pt/" and the service "zelmora.php".
  http_->Post(R"(/([A-Za-z0-9_]+/)?([A-Za-z0-9_]+\.php))",
              [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  port_ = ServeInBackground(*http_, host, port, thread_);
  return port_ > 0;
}

void GameServer::Stop() {
  {
    // The flag is set under the lock so that a held request cannot test it, miss the notification
    // and then sleep on.
    std::lock_guard<std::mutex> lock(mu_);
    stopping_ = true;
  }
  // Held requests are woken before serving is shut down, since a hanging one has no time limit and
  // would keep its worker busy.
  released_.notify_all();
  StopServing(http_, thread_);
}

std::string GameServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void GameServer::Route(const std::string& service, int code, Handler handler) {
  std::lock_guard<std::mutex> lock(mu_);
  routes_[{service, code}] = std::move(handler);
}

void GameServer::SetFault(const std::string& service, int code, Fault fault) {
  std::lock_guard<std::mutex> lock(mu_);
  faults_[{service, code}] = std::move(fault);
}

void GameServer::ClearFaults() {
  std::lock_guard<std::mutex> lock(mu_);
  faults_.clear();
}

void GameServer::ReleaseHangs() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    // A counter rather than a flag: each held request compares it with the value it saw on
    // arrival, so requests that hang later wait again and nothing has to be reset.
    ++release_generation_;
  }
  released_.notify_all();
}

void GameServer::PutAccount(const std::string& google_id, Account account,
                            const std::string& folder, int ios) {
  std::lock_guard<std::mutex> lock(mu_);
  accounts_[AccountKey(folder, ios, google_id)] = std::move(account);
}

std::optional<GameServer::Account> GameServer::FindAccount(const std::string& google_id,
                                                           const std::string& folder, int ios) {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = accounts_.find(AccountKey(folder, ios, google_id));
  if (it == accounts_.end()) return std::nullopt;
  return it->second;
}

std::vector<GameServer::Received> GameServer::Requests() {
  std::lock_guard<std::mutex> lock(mu_);
  return received_;
}

std::vector<GameServer::Received> GameServer::RequestsFor(const std::string& service, int code) {
  std::vector<Received> out;
  // Requests() takes the lock itself and returns a copy, so this method must not lock, and moving
  // records out leaves the server's log whole.
  for (Received& r : Requests())
    if (r.service == service && r.code == code) out.push_back(std::move(r));
  return out;
}

int GameServer::CountOf(const std::string& service, int code) {
  return static_cast<int>(RequestsFor(service, code).size());
}

int GameServer::Holding() const {
  std::lock_guard<std::mutex> lock(mu_);
  return holding_;
}

// The caller must hold the lock. A spent fault stays in the map with times at 0 and no longer
// applies.
bool GameServer::TakeFault(const std::string& service, int code, Fault& out) {
  auto it = faults_.find({service, code});
  if (it == faults_.end() || it->second.kind == Fault::Kind::None || it->second.times == 0)
    return false;
  out = it->second;
  // Negative counts are left alone and so never run out. With times = 2 the count goes 2, 1, 0,
  // and the third request is answered normally.
  if (it->second.times > 0) --it->second.times;
  return true;
}

void GameServer::Handle(const httplib::Request& req, httplib::Response& res) {
  Received rec;
  rec.folder = req.matches.size() > 1 ? std::string(req.matches[1]) : "";
  rec.service = req.matches.size() > 2 ? std::string(req.matches[2]) : "";
  rec.code = req.has_param("t") ? std::atoi(req.get_param_value("t").c_str()) : -1;
  rec.body = req.body;
  // With exceptions turned off, bad JSON comes back as a discarded value. It is stored as null, so
  // the request is still logged and later gets a 404 unless a fault answers first.
  rec.json = json::parse(req.body, nullptr, false);
  if (rec.json.is_discarded()) rec.json = nullptr;
  rec.at = std::chrono::steady_clock::now();

  std::unique_lock<std::mutex> lock(mu_);
  Fault fault;
  const bool faulty = TakeFault(rec.service, rec.code, fault);
  // An index, not a reference: while this request is held the lock is free, and other requests may
  // append to the vector and move its elements.
  const std::size_t index = received_.size();
  received_.push_back(rec);

  if (faulty && (fault.kind == Fault::Kind::Hang || fault.kind == Fault::Kind::Delay)) {
    ++holding_;
    const int generation = release_generation_;
    auto released = [&] { return stopping_ || release_generation_ != generation; };
    // Waiting gives up the lock, so other requests are served and Holding() can be read in the
    // meantime.
    if (fault.kind == Fault::Kind::Hang)
      released_.wait(lock, released);
    else
      released_.wait_for(lock, fault.delay, released);
    --holding_;
    // When released or timed out without a stop, the request matches none of the fault kinds below
    // and goes on to its normal route.
    if (stopping_) {
      res.status = 503;
      return;
    }
  }
  if (faulty && fault.kind == Fault::Kind::Close) {
    // Promises a body, sends none and drops the connection.
    res.set_content_provider(64, "application/json",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  if (faulty && fault.kind == Fault::Kind::Body) {
    res.set_content(fault.body, "application/json");
    return;
  }
  if (faulty && fault.kind == Fault::Kind::Status) {
    res.status = fault.status;
    res.set_content(R"({"result":0})", "application/json");
    return;
  }
  auto route = routes_.find({rec.service, rec.code});
  if (route == routes_.end() || !rec.json.is_object()) {
    res.status = 404;
    return;
  }
  json answer;
  try {
    // The handler gets the logged record itself, so a signature result it writes shows up in
    // Requests(). It must not call methods that lock, because the mutex is already held and is not
    // recursive.
    answer = route->second(*this, rec.json, received_[index]);
  } catch (const json::exception&) {
    // A value of the wrong type somewhere in the body: refused, never a server error.
    answer = ErrorReply();
  }
  res.set_content(answer.dump(), "application/json");
}

// The player service. Runs under the server's lock.
void GameServer::AddPlayerService() {
  auto account_json = [](const Account& a) {
    return json{{"result", 1},        {"name", a.name},
                {"gender", a.gender}, {"avatar", a.avatar},
                {"score", a.score},   {"world", a.world},
                {"level", a.level},   {"transitions", a.transitions}};
  };
  // 0: register a nick.
  routes_[{kPlayer, 0}] = [](GameServer& s, const json& b, Received& rec) -> json {
    const std::string id = Text(b, "google_id"), name = Text(b, "name");
    // A missing or non-string name is a malformed request, while an empty string passes on to the
    // nick refusal below.
    if (id.empty() || !b.contains("name") || !b["name"].is_string() ||
        CharacterCount(name) > kMaxNickCharacters)
      return ErrorReply();
    // The server's word list, in one entry: any nick holding "xxx" in either case.
    if (name.empty() || name.find("xxx") != std::string::npos ||
        name.find("XXX") != std::string::npos)
      return {{"result", 1}, {"err_code", -1}};
    const std::string key = s.AccountKey(rec.folder, Ios(b), id);
    // The player's own key is skipped, so registering the same nick again succeeds. Keys start
    // with the folder, so a nick is taken across both platforms.
    for (const auto& [other, a] : s.accounts_)
      if (other != key && a.name == name && other.rfind(rec.folder, 0) == 0)
        return {{"result", 1}, {"err_code", 1}};
    // Creates the account with default values if it is new; an existing one keeps its score and
    // progress and only changes its name.
    s.accounts_[key].name = name;
    return {{"result", 0}};
  };
  // 1: look an account up.
  routes_[{kPlayer, 1}] = [account_json](GameServer& s, const json& b, Received& rec) -> json {
    Account* a = s.AccountOf(rec, b);
    if (!a) return {{"result", -1}};
    return account_json(*a);
  };
  // 4: the top scores of the language, best first.
  routes_[{kPlayer, 4}] = [](GameServer& s, const json&, Received& rec) -> json {
    std::vector<const Account*> all;
    for (const auto& [key, a] : s.accounts_)
      if (key.rfind(rec.folder + "\n", 0) == 0) all.push_back(&a);
    // Equal scores keep the map's key order, so the ranking is the same on every call.
    std::stable_sort(all.begin(), all.end(),
                     [](const Account* x, const Account* y) { return x->score > y->score; });
    json scores = json::array();
    for (std::size_t i = 0; i < all.size() && i < 50; ++i)
      scores.push_back({{"name", all[i]->name},
                        {"score", all[i]->score},
                        {"gender", all[i]->gender},
                        {"avatar", all[i]->avatar}});
    return {{"scores", scores}};
  };
  // 5: the signed progress upload.
  routes_[{kPlayer, 5}] = [](GameServer& s, const json& b, Received& rec) -> json {
    const std::string id = Text(b, "google_id");
    const std::string world = Whole(b, "world"), level = Whole(b, "level"), cash = Whole(b, "cash"),
                      date = Text(b, "date");
    if (world.empty() || level.empty() || cash.empty() ||
        (b.contains("transitions") && !b["transitions"].is_number_integer()))
      return ErrorReply();
    // The id goes in twice. Id "ab", world 2, level 3, cash 100 and date "d" hash "ab23100abd"
    // followed by the salt.
    const std::string expected = Sha1Hex(id + world + level + cash + id + date + s.salt_);
    // Noted before the account lookup, so the log tells whether the signature matched even when
    // the id is unknown.
    rec.signature_ok = Text(b, "s") == expected;
    Account* a = s.AccountOf(rec, b);
    if (!a) return ErrorReply();  // nobody registered this id: no nameless account
    if (!rec.signature_ok) return {{"result", 1}, {"err_code", -2}};
    a->world = b["world"];
    a->level = b["level"];
    // An upload without transitions sets the count back to 0 rather than keeping the old one.
    a->transitions = b.value("transitions", 0);
    a->score = b["cash"].get<long long>();
    return {{"result", 0}};
  };
  // 6: update the profile.
  routes_[{kPlayer, 6}] = [](GameServer& s, const json& b, Received& rec) -> json {
    // Both values are checked before either is stored, so a bad one leaves the profile unchanged.
    for (const char* key : {"avatar", "gender"})
      if (b.contains(key) && !b[key].is_number_integer()) return ErrorReply();
    Account* a = s.AccountOf(rec, b);
    if (!a) return ErrorReply();
    if (b.contains("avatar")) a->avatar = b["avatar"];
    if (b.contains("gender")) a->gender = b["gender"];
    return {{"result", 0}};
  };
  // 7: the player's place, counted from 0.
  routes_[{kPlayer, 7}] = [](GameServer& s, const json& b, Received& rec) -> json {
    if (b.contains("score") && !b["score"].is_number()) return ErrorReply();
    const long long score = b.value("score", 0LL);
    int pos = 0;
    // Only strictly higher scores count, and the score comes from the body, not the account. With
    // 300, 200 and 200 stored, asking for 200 gives place 1.
    for (const auto& [key, a] : s.accounts_)
      if (key.rfind(rec.folder + "\n", 0) == 0 && a.score > score) ++pos;
    return {{"pos", pos}};
  };
  // 8: link a Facebook id; 9: a push device. Both are kept with the account.
  routes_[{kPlayer, 8}] = [](GameServer& s, const json& b, Received& rec) -> json {
    Account* a = s.AccountOf(rec, b);
    if (!a || !b.contains("facebook_id") || !b["facebook_id"].is_string()) return ErrorReply();
    a->facebook_id = b["facebook_id"].get<std::string>();
    return {{"result", 0}};
  };
  routes_[{kPlayer, 9}] = [](GameServer& s, const json& b, Received& rec) -> json {
    Account* a = s.AccountOf(rec, b);
    if (!a || !b.contains("device_id") || !b["device_id"].is_string()) return ErrorReply();
    a->device_id = b["device_id"].get<std::string>();
    return {{"result", 0}};
  };
}

std::string GameServer::AccountKey(const std::string& folder, int ios,
                                   const std::string& id) const {
  // The game-room service takes keys apart again, reading one platform digit after the first
  // newline and the id two characters on, so the layout and a one-digit platform must stay.
  return folder + "\n" + std::to_string(ios) + "\n" + id;
}

// Needs the lock held. The pointer leads into the map, so changes through it are kept; null means
// an empty or unregistered id, and no account is created.
GameServer::Account* GameServer::AccountOf(const Received& rec, const json& body) {
  const std::string id = Text(body, "google_id");
  if (id.empty()) return nullptr;
  auto it = accounts_.find(AccountKey(rec.folder, Ios(body), id));
  return it == accounts_.end() ? nullptr : &it->second;
}

}  // namespace zel::test
