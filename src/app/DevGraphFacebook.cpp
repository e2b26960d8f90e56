/*
 * A login is a small state machine over asking_: 0 means no open dialog, a positive number is the
 * running request, and -1 is a login bound to fail. LogIn sets it and Status moves it on by
 * polling the HTTP client, so a login finishes only while its caller keeps asking.
 */
#include "app/DevGraphFacebook.h"

#include <nlohmann/json.hpp>

#include "engine/Logger.h"
#include "online/GraphClient.h"

namespace zel {

DevGraphFacebook::DevGraphFacebook(Logger& log, Settings settings)
    : log_(log), settings_(std::move(settings)), http_(log) {}

void DevGraphFacebook::LogIn(const std::vector<std::string>&) {
  if (asking_ > 0) http_.Cancel(asking_);
  asking_ = 0;
  answer_.reset();
  looks_ = 0;
  logged_in_ = false;
  if (settings_.graph_url.empty() || !IsGraphId(settings_.user_id)) {
    asking_ = -1;  // no graph to ask: the dialog fails at its first look
    return;
  }
  asking_ = http_.StartGet(GraphClient::Address(settings_.graph_url, "me", "", settings_.token));
}

FacebookService::LoginStatus DevGraphFacebook::Status() {
  if (logged_in_) return LoginStatus::Authorised;
  if (asking_ == 0) return LoginStatus::Idle;
  if (asking_ < 0) {
    // Failure is reported once; the next look finds 0 and answers Idle.
    asking_ = 0;
    log_.Info("no development graph: the desktop's Facebook login fails");
    return LoginStatus::Failed;
  }
  ++looks_;
  for (HttpResult& r : http_.Poll())
    if (r.id == asking_) answer_ = std::move(r);
  // An answer that arrives at the first look waits in answer_ and is judged at the second.
  if (!answer_ || looks_ < 2) return LoginStatus::Processing;
  asking_ = 0;
  const LoginStatus status = Answered(*answer_);
  answer_.reset();
  return status;
}

FacebookService::LoginStatus DevGraphFacebook::Answered(const HttpResult& result) {
  const Record me = GraphClient::AnswerOf(result);
  auto id = me.is_object() ? me.find("id") : me.end();
  // The id must be a JSON string equal to the configured one; a numeric id fails.
  if (me.is_object() && id != me.end() && id->is_string() && *id == settings_.user_id) {
    logged_in_ = true;
    return LoginStatus::Authorised;
  }
  log_.Info("the development graph did not sign the desktop identity in: its Facebook login fails");
  return LoginStatus::Failed;
}

void DevGraphFacebook::Logout() {
  if (asking_ > 0) http_.Cancel(asking_);
  asking_ = 0;
  answer_.reset();
  logged_in_ = false;
}

}  // namespace zel
