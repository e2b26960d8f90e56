/*
 * Holds one pretend keyboard entry at a time, whose callback Deliver runs at most once.
 */
#include "platform/services/ScriptedTextEntry.h"

namespace zel {

void ScriptedTextEntry::Open(std::string initial, Done done) {
  opened_with.push_back(initial);
  text_ = std::move(initial);
  open_ = true;
  done_ = std::move(done);
}

void ScriptedTextEntry::Close() {
  ++close_calls;
  open_ = false;
  done_ = nullptr;
}

bool ScriptedTextEntry::Deliver() {
  if (!open_ || answers.empty()) return false;
  std::optional<std::string> answer = std::move(answers.front());
  answers.pop_front();
  // The entry is closed before its callback runs, so a callback may Open a new entry without
  // having it wiped afterwards.
  Done done = std::move(done_);
  done_ = nullptr;
  open_ = false;
  if (done) done(std::move(answer));
  return true;
}

}  // namespace zel
