#pragma once
#include <string>

#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

class Change_Name;

// The nick's field: shows the nick in capitals and opens the device's keyboard on a tap.
// While the keyboard is up it follows what is typed, cuts it to 14 characters (in the
// keyboard too) and tells OK whether the length may be sent.
class Change_Name_Text_Box : public PressTracker {
 public:
  static constexpr int min_string_length = 5;
  static constexpr int max_string_length = 14;
  static constexpr double kWidth = 500, kHeight = 100;
  static constexpr double kTextScale = 0.88;
  static constexpr double kCursorSpeed = 2;  // alpha per second

  explicit Change_Name_Text_Box(Change_Name* dialog);

  std::string text;
  bool keyboard_up = false;
  double cursor_alpha = 1;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  bool TakesPress() const override;
  void OnClick() override { HandleTap(); }

  void HandleTap() { ShowKeyboard(); }
  void ShowKeyboard();
  void HideKeyboard();
  void TrimToMaxLength();
  void ValidateLength();

  // Characters, not bytes.
  static int Length(const std::string& utf8);

 private:
  void TakeTyped(const std::string& typed);
  Handle<Change_Name> dialog_;
  std::string seen_;  // the keyboard's text as last taken
  double cursor_dir_ = -1;
};

}  // namespace zel
