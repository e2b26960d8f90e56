#pragma once
#include <string>

#include "ads/Ad_BaseObject.h"

namespace zel {

// A rewarded ad on the world map: a figure of ours slides in from one edge while the map is
// near its top; a tap grants hint tickets and opens the ad full screen (LadyFullScreen).
class WatchAdLady : public Ad_BaseObject {
 public:
  static constexpr const char* blue_lady = "spr_ad_lady_blue";
  static constexpr const char* red_lady = "spr_ad_lady_red";
  static constexpr const char* prize_sprite = "spr_ad_prize_badge";

  int current_side = 0;  // 0: right edge, mirrored; 1: left edge
  double active_position = 0, unactive_position = 0;
  int isActive = 0;
  int apear_animation = 0, disapear_animation = 0;
  static constexpr double deccSpeed = 3;
  static constexpr double min_move_distance = 0.2;
  static constexpr double position_to_show_lady = 600;
  static constexpr double move_ratio = 0.65;
  double on_y_position = 0;
  int afterAdClicked = 0;

  void GetLadyForWorld();
  void SetUpPresenter() override;
  void ApplyLoadedImages() override;
  void HandleAdClick() override;
  void UpdateLadyVisibility();

  void OnCreate() override;
  void OnSceneStart() override;
  void OnTimer(int n) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRelease(double px, double py) override;
  bool HitTest(double px, double py) const override;

 protected:
  bool AcceptsPress(double px, double py) override;

 private:
  static constexpr int kVisibilityTimer = 1;
  double FigureY() const;
  double Mirror() const { return current_side == 0 ? -1 : 1; }
};

}  // namespace zel
