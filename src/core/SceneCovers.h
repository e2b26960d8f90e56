#pragma once
#include "core/GameObject.h"

namespace zel {

inline constexpr const char* kCoverSprite = "spr_cover";

// The full-screen cover that hides a scene change: it fades in, and the scene changes
// TimeToLeaveRoom seconds after it was made. It never removes itself.
class LeaveRoomAnimation : public GameObject {
 public:
  static constexpr double AnimationSpeed = 4;
  static constexpr double TimeToLeaveRoom = 0.4;
  static int LeaveFrames();  // TimeToLeaveRoom in frames

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void FitCoverSprite();
  double opacity = 0;
  double cover_scale = 1;
};

// The cover the new scene fades out; it removes itself when clear.
class EnterRoomAnimation : public GameObject {
 public:
  static constexpr double AnimationSpeed = 2;
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void FitCoverSprite();
  double opacity = 1;
  double cover_scale = 1;
};

// The cover scale on a display of that size with that view height.
double CoverScaleFor(int display_width, int display_height, double view_height,
                     double cover_height);

// Draws the cover centred on the view, as both covers do.
void DrawCover(Canvas& canvas, const Scene& scene, double scale, double opacity);

}  // namespace zel
