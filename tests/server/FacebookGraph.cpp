/*
 * Answers the graph's requests over HTTP from tables held in memory. One route handles them all:
 * it logs the request, serves pictures without a token, then checks the token, works out whose
 * data is wanted, applies a pending fault and builds the JSON. The server's worker threads and the
 * calling test share the tables, logs and hang count, all guarded by mu_. Requests held by a hang
 * wait on stop_cv_ until Stop wakes them.
 */
#include "server/FacebookGraph.h"

#include <httplib.h>

#include <chrono>

#include "server/Listening.h"

namespace zel::test {

namespace {

using json = nlohmann::json;

}  // namespace

FacebookGraph::FacebookGraph() = default;

// The route's handler uses this object, so serving has to end before the members are destroyed.
FacebookGraph::~FacebookGraph() {
  Stop();
}

std::string FacebookGraph::BaseUrl() const {
  return "http://" + host_ + ":" + std::to_string(port_) + "/graph/";
}

// Replaces the whole record, so friendships made earlier for this id are lost on this side.
void FacebookGraph::PutUser(const std::string& id, User user) {
  std::lock_guard<std::mutex> lock(mu_);
  users_[id] = std::move(user);
}

// An unknown id gets an empty record here. Calling twice for the same pair lists each friend
// twice.
void FacebookGraph::Befriend(const std::string& a, const std::string& b) {
  std::lock_guard<std::mutex> lock(mu_);
  users_[a].friends.push_back(b);
  users_[b].friends.push_back(a);
}

void FacebookGraph::SignIn(const std::string& token, const std::string& id) {
  std::lock_guard<std::mutex> lock(mu_);
  tokens_[token] = id;
}

void FacebookGraph::SetFault(Kind kind, Fault fault, const std::string& id) {
  std::lock_guard<std::mutex> lock(mu_);
  faults_[{kind, id}] = std::move(fault);
}

int FacebookGraph::Holding() {
  std::lock_guard<std::mutex> lock(mu_);
  return holding_;
}

std::vector<std::string> FacebookGraph::Paths() {
  std::lock_guard<std::mutex> lock(mu_);
  return paths_;
}

bool FacebookGraph::AnyAddressHolds(const std::string& text) {
  std::lock_guard<std::mutex> lock(mu_);
  for (const std::string& a : addresses_)
    if (a.find(text) != std::string::npos) return true;
  return false;
}

// Call with mu_ held. The user's own fault is tried before the one under "". A positive times
// counts down with each use, so 2 serves two requests and is then erased; 0 is not counted and
// stays on.
bool FacebookGraph::TakeFault(Kind kind, const std::string& id, Fault& out) {
  for (const std::string& key : {id, std::string()}) {
    auto it = faults_.find({kind, key});
    if (it == faults_.end() || it->second.kind == Fault::Kind::None) continue;
    out = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return true;
  }
  return false;
}

bool FacebookGraph::Start(const std::string& host, int port) {
  host_ = host;
  http_ = std::make_unique<httplib::Server>();
  http_->set_tcp_nodelay(true);
  // A hung request keeps its worker until Stop, so the pool needs threads to spare for the others.
  http_->new_task_queue = [] { return new httplib::ThreadPool(16); };
  http_->Get(R"(/graph/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.matches[1];
    // A unique_lock, because the hang and the delay below must let go of the mutex while they
    // wait.
    std::unique_lock<std::mutex> lock(mu_);
    paths_.push_back(path);
    std::string address = req.path;
    // Each parameter is joined with "&", even the first, as in "/graph/me&fields=name".
    for (const auto& [k, v] : req.params) address += "&" + k + "=" + v;
    addresses_.push_back(address);
    auto answer = [&](int status, const std::string& body, const char* type) {
      res.status = status;
      res.set_content(body, type);
    };
    // pictures/<id>.png
    if (path.rfind("pictures/", 0) == 0) {
      // Cuts off "pictures/" (9) and ".png" (4): "pictures/7000001.png" has 20 characters, which
      // leaves 7 for the id.
      const std::string id = path.substr(9, path.size() > 13 ? path.size() - 13 : 0);
      Fault f;
      if (TakeFault(Kind::Picture, id, f)) {
        if (f.kind == Fault::Kind::Hang) {
          ++holding_;
          // Waiting releases mu_, so other requests and Holding carry on meanwhile.
          stop_cv_.wait(lock, [&] { return stopping_; });
          --holding_;
          return;
        }
        if (f.kind == Fault::Kind::Status) return answer(f.status, "", "text/plain");
        if (f.kind == Fault::Kind::Body) return answer(200, f.body, "image/png");
      }
      auto u = users_.find(id);
      if (u == users_.end() || u->second.picture.empty()) return answer(404, "", "text/plain");
      return answer(200, u->second.picture, "image/png");
    }
    const std::string token = req.get_param_value("access_token");
    auto signed_in = tokens_.find(token);
    if (signed_in == tokens_.end())
      return answer(400, R"({"error":{"message":"not signed in"}})", "application/json");
    // The size test asks for something before "/friends", so the bare suffix is not taken for a
    // friends list.
    const bool friends = path.size() > 8 && path.substr(path.size() - 8) == "/friends";
    std::string id = friends ? path.substr(0, path.size() - 8) : path;
    const bool me = id == "me";
    if (me) id = signed_in->second;
    // "me/friends" counts as Friends, not Me, and its fault is looked up under the signed-in
    // user's real id.
    const Kind kind = friends ? Kind::Friends : me ? Kind::Me : Kind::Profile;
    Fault f;
    if (TakeFault(kind, id, f)) {
      if (f.kind == Fault::Kind::Hang) {
        ++holding_;
        stop_cv_.wait(lock, [&] { return stopping_; });
        --holding_;
        return;
      }
      if (f.kind == Fault::Kind::Delay) {
        // Others are served during the sleep. The user is looked up only after locking again, so
        // no iterator into users_ is held across the gap.
        lock.unlock();
        std::this_thread::sleep_for(f.delay);
        lock.lock();
      }
      if (f.kind == Fault::Kind::Status) return answer(f.status, "{}", "application/json");
      if (f.kind == Fault::Kind::Body) return answer(200, f.body, "application/json");
    }
    auto u = users_.find(id);
    if (u == users_.end())
      return answer(404, R"({"error":{"message":"no such user"}})", "application/json");
    if (friends) {
      json data = json::array();
      for (const std::string& fid : u->second.friends) {
        auto fu = users_.find(fid);
        // A friend id without a user record is still listed, with an empty name.
        data.push_back({{"id", fid}, {"name", fu == users_.end() ? "" : fu->second.name}});
      }
      return answer(200, json{{"data", data}}.dump(), "application/json");
    }
    json out = {{"id", id}};
    const std::string fields = req.get_param_value("fields");
    if (me || fields.find("name") != std::string::npos) out["name"] = u->second.name;
    if (fields.find("picture") != std::string::npos) {
      json data = json::object();
      // A picture fault also brings out the address, even for a user without a picture; otherwise
      // the client would have nothing to fetch and would not meet the fault.
      if (!u->second.picture.empty() || faults_.count({Kind::Picture, id}) ||
          faults_.count({Kind::Picture, ""}))
        data["url"] = BaseUrl() + "pictures/" + id + ".png";
      out["picture"] = {{"data", data}};
    }
    return answer(200, out.dump(), "application/json");
  });
  port_ = ServeInBackground(*http_, host, port, thread_);
  return port_ > 0;
}

void FacebookGraph::Stop() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Set under the lock so that a handler between testing the flag and going to sleep cannot miss
    // the wake-up. This comes before StopServing because hung handlers return only once the flag
    // is set.
    stopping_ = true;
  }
  stop_cv_.notify_all();
  StopServing(http_, thread_);
}

}  // namespace zel::test
