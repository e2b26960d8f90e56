#pragma once
#include "game/GameKeyboard.h"

namespace zel {

// A letter key of the solving keyboard: a tap types its letter into the cell under the
// board's cursor.
class SolvingKeyboardPanel : public KeyboardKey {
 public:
  static constexpr double kWidth = 66, kHeight = 68;  // laid out for art of this size
  static constexpr double kFaceDrop = 5;              // the key's flank under its face
  static constexpr double kHighlightFall = 0.06;      // per frame
  static constexpr double kLetterScale = 0.87;        // at most
  static constexpr const char* kSprite = "spr_key_solving";
  static constexpr const char* kLitSprite = "spr_key_solving_lit";

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  void TypeLetter();

 protected:
  // The key lights at once under the finger.
  void ShowPressed() override { highlight = 1; }
};

// Takes back the last typed letter.
class BackspacePanel : public SolvingKeyboardPanel {
 public:
  static constexpr double kWidth = 120;
  static constexpr const char* kSprite = "spr_key_backspace";
  static constexpr const char* kLitSprite = "spr_key_backspace_lit";

  void OnDraw(Canvas& canvas) override;
  void OnClick() override;

  void EraseLetter();
};

class SolvingKeyboardOkButton : public KeyboardButton {
 public:
  void OnCreate() override;
  void SubmitSolution();

 protected:
  void Act() override { SubmitSolution(); }
  const char* Art() const override { return "spr_keyboard_ok"; }
  const char* PressedArt() const override { return "spr_keyboard_ok_pressed"; }
  const char* LabelId() const override { return "ok_button"; }
  Color Face() const override { return Color::Rgb(255, 214, 90); }
};

// Cancel, which the back key also works.
class SolvingKeyboardCancelButton : public KeyboardButton {
 public:
  bool back_armed = false;

  void OnBackDown() override;
  void OnBackUp() override;
  void CancelSolving();

 protected:
  void Act() override { CancelSolving(); }
  const char* Art() const override { return "spr_keyboard_cancel"; }
  const char* PressedArt() const override { return "spr_keyboard_cancel_pressed"; }
  const char* LabelId() const override { return "cancel_button"; }
  Color Face() const override { return Color::Rgb(120, 130, 160); }
};

// The keyboard a human seat types the whole sentence on, into the board's hidden cells
// under its cursor. OK, active only while no hidden cell is free, judges the attempt and
// reports it; Cancel, or the back key, clears the attempt and reports the closing 0.2 s
// later.
class SolvingKeyboard : public GameKeyboard {
 public:
  static constexpr double kFirstRowTop = 47;
  static constexpr double kGap = 12;

  Handle<BackspacePanel> backspaceObject;
  Handle<SolvingKeyboardOkButton> okButton;
  Handle<SolvingKeyboardCancelButton> cancelButton;

  bool greys_used_letters() const override { return false; }
  void LetterUncovered(const std::string& letter) override;
  void OnCreate() override;
  void OnTimer(int n) override;
  void LayOutKeys();
  void PlaceOkCancelButtons();
  // Hidden cells of the board with no typed letter.
  int FreeCells() const;
  void TypeLetter(const std::string& letter);
  void EraseLetter();
  void SubmitSolution();
  void CancelSolving();

 private:
  static constexpr int kCancelTimer = 0;
  Handle<Player> cancelling_seat_;
};

}  // namespace zel
