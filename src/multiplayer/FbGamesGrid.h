#pragma once
#include <cstdint>
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "multiplayer/FbGamesGridObject.h"
#include "multiplayer/MenuScreenPart.h"
#include "online/FacebookGamesView.h"

namespace zel {

// The Facebook games list of the multiplayer menu: one row per game, the user's moves
// first, each part by time left; merged with every newer list the 10 s refresh brings,
// keeping rows, pictures and scroll; rows take taps once the friends' pictures are in.
class FbGamesGrid : public MenuScreenPart, public ReplyReceiver, public FacebookGamesView {
 public:
  enum Operation { kShowGameList = 1, kHandleCreateGameReply = 2 };
  static constexpr double kRowGap = 30;
  static constexpr double kSlideStep = 50, kSlowing = 150;
  static constexpr double kFadeStep = 0.08;
  static constexpr double kMatchFirstSeconds = 0.01, kMatchAgainSeconds = 0.1;
  static constexpr double kSpinnerSeconds = 1;
  static constexpr int kFullList = 15;
  // Scrolling: how far past an end the list stretches, the glide's slowing per frame, the
  // snap-back step and how many still frames forget a drag's speed.
  static constexpr double kStretch = 180, kGlide = 0.85, kSnapStep = 20, kRestSlop = 0.5;
  static constexpr int kStillFrames = 5;

  std::vector<Handle<FbGamesGridObject>> gridElements;
  Record http_data_list = Record::array();  // the list replies the rows came from
  int fbImagesLoaded = 0;
  int objectReady = 0;
  int shortGrid = 0;
  int steeringEnabled = 1;
  double panel_top = 0, panel_bottom = 0;  // distances from the view top
  bool sliding_in = false;
  double rubber = 1;  // how much of a movement the list follows past an end
  double release_speed = 0;
  bool dragging = false;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  void OnBackUp() override;
  void OnGlobalPress(double px, double py) override;
  void OnDestroy() override;

  void RunReplyOperation(int operation) override;
  bool MergeRefreshedList(Record reply) override;

  void ShowGameList();
  void MergeGameList();
  void HandleCreateGameReply();
  // Whole seconds since the grid was made or last merged.
  long long timeElapsed() const;
  // The add-game limit: 15 or more games give the add-game button its full look.
  void ApplyAddGameLimit();
  void MatchPhotos();

 private:
  enum Timer { kMatchTimer = 0, kSpinnerTimer = 1 };
  void SortAndLayOut(double offset);
  void Scroll();
  void Drag();
  void SnapBack(double past_top, double past_bottom);
  void MoveRows(double dy);
  bool InPanel(double py) const;
  void ArmPhotoMatching();
  std::int64_t since_micros_ = 0;
  bool back_used_ = false;
  double last_pointer_y_ = 0;
  double moves_[3] = {0, 0, 0};  // the last non-zero movements of a drag, in turn
  int next_move_ = 0;
  int still_frames_ = 0;
};

}  // namespace zel
