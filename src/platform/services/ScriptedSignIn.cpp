/*
 * Queues sign-in callbacks and answers them in Deliver, pairing the oldest waiting call with the
 * front scripted answer.
 */
#include "platform/services/ScriptedSignIn.h"

namespace zel {

void ScriptedSignIn::SignIn(Done done) {
  ++sign_in_calls;
  waiting_.push_back(std::move(done));
}

int ScriptedSignIn::Deliver() {
  std::vector<Done> now;
  // Swapping the queue out first lets a callback call SignIn again without changing the list being
  // walked.
  now.swap(waiting_);
  int ran = 0;
  std::size_t i = 0;
  for (; i < now.size() && !answers.empty(); ++i) {
    Answer answer = std::move(answers.front());
    answers.pop_front();
    // Never uses up both the call and the answer, but the call is not counted in the result.
    if (answer.kind == Answer::Kind::Never) continue;
    const bool ok = answer.kind == Answer::Kind::Succeed;
    if (ok) signed_in = true;
    if (now[i]) now[i](ok, std::move(answer.player_id), std::move(answer.player_name));
    ++ran;
  }
  // Unanswered calls keep their place ahead of any made during the callbacks.
  waiting_.insert(waiting_.begin(),
                  std::make_move_iterator(now.begin() + static_cast<std::ptrdiff_t>(i)),
                  std::make_move_iterator(now.end()));
  return ran;
}

}  // namespace zel
