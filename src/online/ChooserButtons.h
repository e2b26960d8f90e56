#pragma once
#include <string>

#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

class ChooseGender_Panel;

// A gender tile of the profile chooser; the inactive one switches the row on a click.
class Change_Gender_Button : public PressTracker {
 public:
  static constexpr double kW = 195, kH = 200;
  static constexpr double kLabelX = 65, kLabelY = 107;  // layout units
  // The label bar across the tile's foot, in the tile art's own units (the tile is drawn at
  // its own size), and the room a label may take on it: the bar less its rounded ends.
  static constexpr double kLabelBarLeft = 14, kLabelBarRight = 181;
  static constexpr double kLabelBarTop = 138, kLabelBarBottom = 182, kLabelBarEnd = 13;
  static constexpr double kLabelLeft = kLabelBarLeft + kLabelBarEnd;
  static constexpr double kLabelRight = kLabelBarRight - kLabelBarEnd;
  static constexpr double kLabelWidth = kLabelRight - kLabelLeft;
  static constexpr double kActiveSpeed = 2;  // per second

  Change_Gender_Button(ChooseGender_Panel* panel, int gender) : panel_(panel), gender_(gender) {}

  double active_strength = 0;
  bool is_active = false;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  bool InputAllowed() override;
  void OnClick() override;

  void SetUpLabel();
  void Activate() { is_active = true; }
  void Deactivate() { is_active = false; }

 private:
  Handle<ChooseGender_Panel> panel_;
  int gender_;
  std::string label_;
  double label_scale_ = 1;
};

// OK of the profile chooser.
class AcceptProfile_Button : public PressTracker {
 public:
  static constexpr double kW = 360, kH = 130;
  explicit AcceptProfile_Button(ChooseGender_Panel* panel) : panel_(panel) {}

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  bool InputAllowed() override;
  void OnClick() override;

 private:
  Handle<ChooseGender_Panel> panel_;
};

}  // namespace zel
