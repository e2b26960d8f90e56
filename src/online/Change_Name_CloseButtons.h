#pragma once
#include "core/ui/KitButton.h"
#include "engine/Handle.h"

namespace zel {

class Change_Name;

// What the back arrow and cancel share: they close the nick dialog without a change.
class Change_Name_CloseButton : public KitButton {
 public:
  explicit Change_Name_CloseButton(Change_Name* dialog);
  bool TakesPress() const override;
  // Closes only while the dialog is fully shown; true when it did.
  bool CloseDialog();

 protected:
  Handle<Change_Name> dialog_;
};

// The arrow at the panel's top left; clicks when it closes.
class Change_Name_Back_Button : public Change_Name_CloseButton {
 public:
  static constexpr double kSize = 60;
  // A finger's worth around the arrow, all within the panel's corner.
  static constexpr double kTouchSize = 86;
  using Change_Name_CloseButton::Change_Name_CloseButton;
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnClick() override;
};

// "cancel_button": clicks on the press.
class Change_Name_Cancel : public Change_Name_CloseButton {
 public:
  using Change_Name_CloseButton::Change_Name_CloseButton;
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnClick() override { CloseDialog(); }
};

}  // namespace zel
