#pragma once
#include <cstdint>
#include <string>

#include "core/GameObject.h"
#include "core/Record.h"

namespace zel {

// One Facebook friend: name, id and, once downloaded, the picture as a drawable sprite. It
// is never drawn and lives for the rest of the run. Pictures come strictly one friend after
// another: each record starts the next one's download when its own has ended, whether the
// picture came or not, so one friend without a picture holds nobody else up.
class FriendObject : public GameObject {
 public:
  static constexpr double kPollSeconds = 0.25;
  // How long the graph answer, then the picture, may take before the record goes without.
  static constexpr double kStepLimitSeconds = 10;

  std::string name;
  std::string facebookId;
  std::string friendImage;  // the picture's sprite name; "" until it has arrived
  int imageLoading = 0;
  int imageLoaded = 0;
  int pictureSize = 200;

  void OnCreate() override;
  void OnTimer(int n) override;

  void DownloadPicture();
  void LoadNextPicture();

  // The sprite name a downloaded picture of this id gets.
  static std::string PictureName(const std::string& facebook_id);

 protected:
  virtual std::string Fields() const;
  // Each look at a graph answer that holds a picture.
  virtual void TakeAnswer(const Record&) {}
  // The picture has arrived, or the record goes without one.
  virtual void PictureEnded() { LoadNextPicture(); }

 private:
  enum Timer { kPollTimer = 0 };
  void PollAnswer();
  void PollPicture();
  void EndPicture();

  std::int64_t answer_ = -1;
  std::int64_t download_ = -1;
  int polls_ = 0;
};

// Ends the picture chain: every friend's picture has been asked for.
void EndPictureChain(Game& game);

}  // namespace zel
