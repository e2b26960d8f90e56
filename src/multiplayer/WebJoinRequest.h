#pragma once
#include "core/GameObject.h"
#include "core/services/ReplyReceiver.h"

namespace zel {

// The join request of a web-mode search, waiting for its reply. It outlives the menu, so a
// room joined after the player gave up (cancel, the single-game tab, a scene change) is
// still left: the reply goes to the menu while its search waits for it, else the room gets
// its leave request.
class WebJoinRequest : public GameObject, public ReplyReceiver {
 public:
  static constexpr int kJoinReplyOp = 1;

  bool abandoned = false;

  void OnCreate() override;
  void RunReplyOperation(int operation) override;
};

}  // namespace zel
