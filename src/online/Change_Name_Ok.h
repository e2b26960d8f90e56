#pragma once
#include "core/services/ReplyReceiver.h"
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"
#include "online/SignInCallback.h"

namespace zel {

class Change_Name;

// OK of the nick dialog: registers the nick on the server and, once it is accepted, makes
// it the player's nick, sends profile and progress, lets start-up go on and runs the
// sign-in callback it was handed.
class Change_Name_Ok : public PressTracker, public ReplyReceiver {
 public:
  enum Operation { kSubmitNick = 1, kHandleNickReply = 2 };

  explicit Change_Name_Ok(Change_Name* dialog);

  int isEnabled = 0;
  int send_data_to_server = 0;
  SignInCallback callback;  // caller_object / caller_event of the sign-in that opened it

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  bool InputAllowed() override { return isEnabled == 1; }
  void OnPress(double px, double py) override;
  void OnClick() override { SubmitNick(); }

  void SubmitNick();
  void HandleNickReply();
  void RunReplyOperation(int operation) override;
  // An error reply or a given-up registration: OK works again.
  void OnRequestUnanswered() override { send_data_to_server = 0; }

 private:
  Handle<Change_Name> dialog_;
};

}  // namespace zel
