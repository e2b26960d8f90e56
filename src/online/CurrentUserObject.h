#pragma once
#include "online/FriendObject.h"

namespace zel {

// The signed-in user as a friend record, so the games list finds the user's own picture
// the same way. It joins FriendsList last, once the friends' pictures have all been asked.
class CurrentUserObject : public FriendObject {
 public:
  static constexpr double kJoinRetrySeconds = 0.1;

  void OnTimer(int n) override;
  void DownloadProfile() { DownloadPicture(); }
  void JoinFriendsList();

 protected:
  std::string Fields() const override;
  void TakeAnswer(const Record& answer) override;
  void PictureEnded() override { JoinFriendsList(); }

 private:
  static constexpr int kJoinTimer = 5;
};

}  // namespace zel
