#include "platform/services/ScriptedFacebook.h"

namespace zel {

void ScriptedFacebook::Login(Done done) {
  ++login_calls;
  waiting_.push_back(std::move(done));
}

void ScriptedFacebook::Logout() {
  ++logout_calls;
  logged_in = false;
  user_id.clear();
}

int ScriptedFacebook::Deliver() {
  std::vector<Done> now;
  now.swap(waiting_);
  int ran = 0;
  std::size_t i = 0;
  for (; i < now.size() && !answers.empty(); ++i) {
    Answer answer = std::move(answers.front());
    answers.pop_front();
    if (answer.kind == Answer::Kind::Never) continue;
    const bool ok = answer.kind == Answer::Kind::Succeed;
    if (ok) {
      logged_in = true;
      user_id = answer.user_id;
    }
    if (now[i]) now[i](ok, ok ? std::move(answer.user_id) : std::string());
    ++ran;
  }
  waiting_.insert(waiting_.begin(),
                  std::make_move_iterator(now.begin() + static_cast<std::ptrdiff_t>(i)),
                  std::make_move_iterator(now.end()));
  return ran;
}

}  // namespace zel
