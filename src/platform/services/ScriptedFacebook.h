#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/services/FacebookService.h"

namespace zel {

// Social login for tests. After LogIn each read of the status takes the next scripted one;
// the last stays (an empty script reads as Processing: a login that hangs). Authorised
// signs the scripted user in. The graph is wherever the test points graph_url (the
// loopback server's stand-in).
class ScriptedFacebook final : public FacebookService {
 public:
  std::deque<LoginStatus> statuses;
  // The user an Authorised status signs in, with the token their graph requests carry.
  std::string user_id;
  std::string token = "scripted-token";
  std::string graph_url;
  // Settable: a login kept from an earlier run (Authorised before any LogIn).
  bool logged_in = false;

  // What the game asked.
  int initialise_calls = 0;
  int login_calls = 0;
  int status_reads = 0;
  std::vector<std::string> permissions;

  void Initialise() override { ++initialise_calls; }
  void LogIn(const std::vector<std::string>& asked) override;
  LoginStatus Status() override;
  std::string UserId() const override { return logged_in ? user_id : std::string(); }
  std::string AccessToken() const override { return logged_in ? token : std::string(); }
  std::string GraphUrl() const override { return graph_url; }
  void Logout() override { logged_in = false; }

 private:
  bool dialog_open_ = false;
};

}  // namespace zel
