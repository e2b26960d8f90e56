#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/HttpClient.h"
#include "platform/services/FacebookService.h"

namespace zel {

class Logger;

// The desktop build's Facebook login, against the development graph that runs beside the
// game. The "dialog" asks the graph who the identity's token belongs to: the login is
// processing while that question is on the wire (and for the first look at it, as a real
// dialog takes a moment), authorised when the graph names this identity, and failed when
// there is no graph, it cannot be reached or it does not know the token.
class DevGraphFacebook final : public FacebookService {
 public:
  struct Settings {
    std::string graph_url;  // "" : no graph, every login fails
    std::string user_id;    // the identity's Facebook id
    std::string token;      // what the graph knows the identity by; never logged
  };

  DevGraphFacebook(Logger& log, Settings settings);

  void LogIn(const std::vector<std::string>& permissions) override;
  LoginStatus Status() override;
  std::string UserId() const override { return logged_in_ ? settings_.user_id : std::string(); }
  std::string AccessToken() const override { return logged_in_ ? settings_.token : std::string(); }
  std::string GraphUrl() const override { return settings_.graph_url; }
  void Logout() override;

  // The dialog's exchange with the graph, for tests that wait for the wire.
  HttpClient& http() { return http_; }

 private:
  LoginStatus Answered(const HttpResult& result);

  Logger& log_;
  Settings settings_;
  HttpClient http_;
  std::int64_t asking_ = 0;           // the exchange of an open login dialog
  std::optional<HttpResult> answer_;  // its end, once come
  int looks_ = 0;                     // reads of the status since the dialog opened
  bool logged_in_ = false;
};

}  // namespace zel
