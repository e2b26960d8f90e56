#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace zel::test {

// A client of the loopback server that a test scripts by hand: another device that posts
// what it likes (a hostile peer among others), or a probe of the server's answers.
class ScriptedClient {
 public:
  explicit ScriptedClient(int port, std::string folder = "zelmora/")
      : port_(port), folder_(std::move(folder)) {}

  struct Answer {
    int status = -1;      // -1: no answer
    nlohmann::json json;  // null when the body was no JSON
  };
  // POSTs a body to "<folder><service>?t=<code>".
  Answer Post(const std::string& service, int code, const nlohmann::json& body) const;
  Answer Player(int code, const nlohmann::json& body) const {
    return Post("zelmora.php", code, body);
  }
  Answer Rooms(int code, const nlohmann::json& body) const {
    return Post("ZelmoraGameController.php", code, body);
  }

 private:
  int port_;
  std::string folder_;
};

}  // namespace zel::test
