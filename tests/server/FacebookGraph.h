#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/GameServer.h"

namespace httplib {
class Server;
}

namespace zel::test {

// A stand-in for the social network's graph on this machine: users with names, friends and
// pictures, the tokens of signed-in users, the friends list, the picture addresses and the
// pictures themselves (served by the same server). Faults are switched per kind of request
// and, for pictures, per user.
class FacebookGraph {
 public:
  enum class Kind { Me, Friends, Profile, Picture };
  using Fault = GameServer::Fault;

  struct User {
    std::string name;
    std::vector<std::string> friends;  // ids, in the order the friends list gives them
    std::string picture;               // PNG bytes; "" gives an answer without an address
  };

  FacebookGraph();
  ~FacebookGraph();
  FacebookGraph(const FacebookGraph&) = delete;
  FacebookGraph& operator=(const FacebookGraph&) = delete;

  // Listens on host:port (0: any free port); false when it cannot bind.
  bool Start(const std::string& host = "127.0.0.1", int port = 0);
  void Stop();
  // "http://<host>:<port>/graph/"
  std::string BaseUrl() const;

  void PutUser(const std::string& id, User user);
  // Makes two users friends of each other (appended to both lists).
  void Befriend(const std::string& a, const std::string& b);
  // A token signed in for a user; requests with any other token are refused.
  void SignIn(const std::string& token, const std::string& id);

  // id "" switches every request of the kind; a user's own switch goes first.
  void SetFault(Kind kind, Fault fault, const std::string& id = "");

  // Requests held now by a hang.
  int Holding();
  // The paths asked, in order (without the query).
  std::vector<std::string> Paths();
  // Whether any request carried this text anywhere in its address.
  bool AnyAddressHolds(const std::string& text);

 private:
  bool TakeFault(Kind kind, const std::string& id, Fault& out);

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  std::string host_ = "127.0.0.1";
  int port_ = 0;
  std::mutex mu_;
  std::condition_variable stop_cv_;
  bool stopping_ = false;
  int holding_ = 0;
  std::map<std::string, User> users_;
  std::map<std::string, std::string> tokens_;
  std::map<std::pair<Kind, std::string>, Fault> faults_;
  std::vector<std::string> paths_, addresses_;
};

}  // namespace zel::test
