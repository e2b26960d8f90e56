/*
 * Plays a scripted login: LogIn opens a pretend dialog, and each Status read while it is open
 * takes one step along the script.
 */
#include "platform/services/ScriptedFacebook.h"

namespace zel {

void ScriptedFacebook::LogIn(const std::vector<std::string>& asked) {
  ++login_calls;
  permissions = asked;
  dialog_open_ = true;
}

FacebookService::LoginStatus ScriptedFacebook::Status() {
  ++status_reads;
  if (logged_in) return LoginStatus::Authorised;
  if (!dialog_open_) return LoginStatus::Idle;
  LoginStatus s = statuses.empty() ? LoginStatus::Processing : statuses.front();
  // The last entry is kept, so a script ending in Processing repeats it on every later read.
  if (statuses.size() > 1) statuses.pop_front();
  if (s == LoginStatus::Authorised) {
    logged_in = true;
    dialog_open_ = false;
  } else if (s == LoginStatus::Failed) {
    dialog_open_ = false;
    statuses.clear();
  }
  return s;
}

}  // namespace zel
