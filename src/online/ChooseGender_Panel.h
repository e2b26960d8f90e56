#pragma once
#include <cstdint>
#include <vector>

#include "core/ui/MenuOverlay.h"
#include "engine/Handle.h"

namespace zel {

class Profile_Image;
class Change_Gender_Button;
class AcceptProfile_Button;

// The profile chooser: a woman row and a man row of portraits, one shown at a time, that
// the player drags or flicks sideways; the portrait resting in the middle is the choice.
// OK stores it and tells the server. There is no cancel and no back key.
class ChooseGender_Panel : public MenuOverlay {
 public:
  static constexpr int InitialGender = 2;                           // woman
  static constexpr double kFadeSpeed = 2, change_gender_speed = 2;  // per second
  static constexpr double scrollDecceleration = 0.9;                // per frame
  static constexpr double scrollSpeed = 7.5;
  static constexpr double rubberBandingDecceleration = 5;     // per second
  static constexpr double acceleratedFlickMinimalTime = 500;  // ms
  static constexpr double kNoFlickTravel = 5, kSlowestFlick = 15;
  static constexpr double kPortraitGap = 25;
  static constexpr double kDimAlpha = 0.7;
  // The band eases by a share of the distance each frame; it ends this close to its goal.
  static constexpr double kSettleSnap = 0.5;
  static constexpr int kDepth = 880'000;
  // The layout is drawn for a 1280-high portrait screen centred in the view.
  static constexpr double kLayoutHeight = 1280, kLayoutCentreX = 360;

  ChooseGender_Panel() : MenuOverlay(MenuOverlayKind::ChooseGender_Panel) {}

  static ChooseGender_Panel* Open(Game& game);

  int curr_gender = InitialGender;
  double womans_alpha = 1;
  double curr_womans_offset = 0, curr_mans_offset = 0;
  double flicked = 0;
  int curr_id = -1;
  bool fading_in = true, fading_out = false;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double, double) override {}  // modal: nothing below takes the press
  void OnGlobalPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;
  void OnGlobalRelease(double px, double py) override;
  void OnDestroy() override;

  // Operations 0 to 7.
  void BuildPortraits();
  void PlaceWomanPortraits();
  void PlaceManPortraits();
  void SwitchGender();
  void ComputeChosenPortrait();
  void StartFlick(double release_x);
  void ScrollPortraits();
  void AcceptProfile();

  bool FullyShown() const { return !fading_in && !fading_out && alpha >= 1; }
  bool Leaving() const { return fading_out; }
  double Spacing() const { return spacing_; }
  // The offsets between which a row of n portraits may rest.
  double MinOffset(int n) const;
  double MaxOffset(int n) const;
  // Scene units of the portrait layout, from the view's top.
  double LayoutX(double x) const;
  double LayoutY(double y) const;
  double LayoutScale() const;
  double PortraitY() const;

 private:
  double& ChosenOffset() { return curr_gender == 1 ? curr_mans_offset : curr_womans_offset; }
  void PlaceRow(std::vector<Handle<Profile_Image>>& row, double offset, double row_alpha);
  void Settle(double& offset, int n, double dt);
  bool ConsentPanelUp() const;

  std::vector<Handle<Profile_Image>> womans_, mans_;
  Handle<Change_Gender_Button> woman_button_, man_button_;
  Handle<AcceptProfile_Button> ok_button_;
  double spacing_ = 281;
  double portrait_h_ = 256;
  bool finger_down_ = false;
  double press_x_ = 0, finger_x_ = 0, stepped_x_ = 0;
  std::int64_t press_micros_ = 0;
};

}  // namespace zel
