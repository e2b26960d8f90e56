#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/FacebookService.h"

namespace zel {

// Social login for tests, in the pattern of ScriptedSignIn: logins wait for Deliver().
class ScriptedFacebook final : public FacebookService {
 public:
  struct Answer {
    enum class Kind { Succeed, Fail, Never };
    Kind kind = Kind::Fail;
    std::string user_id;

    static Answer Succeed(std::string id) { return {Kind::Succeed, std::move(id)}; }
    static Answer Fail() { return {Kind::Fail, {}}; }
    static Answer Never() { return {Kind::Never, {}}; }
  };

  std::deque<Answer> answers;
  // Also settable: a login kept from an earlier run.
  bool logged_in = false;
  std::string user_id;
  int login_calls = 0;
  int logout_calls = 0;

  void Login(Done done) override;
  bool IsLoggedIn() const override { return logged_in; }
  std::string UserId() const override { return logged_in ? user_id : std::string(); }
  void Logout() override;

  // Answers the waiting logins, oldest first, while scripted answers last; returns the
  // number of callbacks run.
  int Deliver();
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 private:
  std::vector<Done> waiting_;
};

}  // namespace zel
