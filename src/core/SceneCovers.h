#pragma once
#include "core/GameObject.h"

namespace zel {

inline constexpr const char* kCoverSprite = "spr_cover";

// What both scene-change covers share: the full-screen cover art, centred on the view, at
// a scale that covers tall displays and an opacity of the cover's own.
class SceneCover : public GameObject {
 public:
  explicit SceneCover(double start_opacity) : opacity(start_opacity) {}
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void FitCoverSprite();
  double opacity;
  double cover_scale = 1;
};

// The cover that hides a scene change: it fades in, and the scene changes TimeToLeaveRoom
// seconds after it was made. It never removes itself.
class LeaveRoomAnimation : public SceneCover {
 public:
  static constexpr double AnimationSpeed = 4;
  static constexpr double TimeToLeaveRoom = 0.4;
  static int LeaveFrames();  // TimeToLeaveRoom in frames
  LeaveRoomAnimation() : SceneCover(0) {}
  void OnStep() override;
};

// The cover the new scene fades out; it removes itself when clear.
class EnterRoomAnimation : public SceneCover {
 public:
  static constexpr double AnimationSpeed = 2;
  EnterRoomAnimation() : SceneCover(1) {}
  void OnStep() override;
};

// The cover scale on a display of that size with that view height.
double CoverScaleFor(int display_width, int display_height, double view_height,
                     double cover_height);

}  // namespace zel
