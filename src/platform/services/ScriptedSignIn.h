#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/PlatformSignIn.h"

namespace zel {

// Sign-in for tests: calls wait until the test runs Deliver(), so the answer arrives at a
// frame the test picks. Each waiting call takes the next scripted answer in order.
class ScriptedSignIn final : public PlatformSignIn {
 public:
  struct Answer {
    enum class Kind { Succeed, Fail, Never };
    Kind kind = Kind::Fail;
    std::string player_id;
    std::string player_name;

    static Answer Succeed(std::string id, std::string name) {
      return {Kind::Succeed, std::move(id), std::move(name)};
    }
    static Answer Fail() { return {Kind::Fail, {}, {}}; }
    // The call is swallowed and never answered.
    static Answer Never() { return {Kind::Never, {}, {}}; }
  };

  std::deque<Answer> answers;
  // Also settable: a sign-in kept from an earlier run.
  bool signed_in = false;
  int sign_in_calls = 0;

  void SignIn(Done done) override;
  bool IsSignedIn() const override { return signed_in; }

  // Answers the waiting calls, oldest first, while scripted answers last. Calls made from
  // inside a callback wait for the next Deliver. Returns the number of callbacks run.
  int Deliver();
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 private:
  std::vector<Done> waiting_;
};

}  // namespace zel
