#pragma once
#include <string>

#include "game/GameKeyboard.h"

namespace zel {

// One vowel key with its price. A tap selects it (the glow moves to it); OK buys it.
class VowelPanel : public KeyboardKey {
 public:
  static constexpr double kWidth = 100, kHeight = 120;  // laid out for art of this size
  static constexpr double kHighlightRise = 0.07, kHighlightFall = 0.09;  // per frame
  // The price is written on a tag across the key's foot; the letter fills the face above
  // the tag, clear of it. At the key's scale.
  static constexpr double kPriceTop = 104, kPriceScale = 0.55;
  static constexpr double kPriceTagTop = 92.5, kLetterAboveTag = 2;
  static constexpr double kPriceWidth = 72;  // a longer price shrinks to stay on its tag
  static constexpr const char* kSprite = "spr_key_vowel";
  static constexpr const char* kGlowSprite = "spr_key_vowel_glow";

  double scale = 1;
  int vowelPrice = 0;
  std::string currency_suffix;
  double price_dy = kPriceTop;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnLeave() override;
  void OnClick() override;

  void RestartHintReminder();
  void ApplyScale();
  // How and where the key writes its price.
  TextStyle PriceStyle() const;
  std::string PriceText() const;

 protected:
  // Lit from the press on; a release selects the key and it stays lit, the finger leaving
  // puts it out.
  void ShowPressed() override { highlight_target = 1; }
};

class VowelsKeyboardOkButton : public KeyboardButton {
 public:
  void OnCreate() override;
  void CommitVowel();

 protected:
  void Act() override { CommitVowel(); }
  const char* Art() const override { return "spr_keyboard_ok"; }
  const char* PressedArt() const override { return "spr_keyboard_ok_pressed"; }
  const char* LabelId() const override { return "ok_button"; }
  Color Face() const override { return Color::Rgb(255, 214, 90); }
};

// Cancel, which the back key also works.
class VowelsKeyboardCancelButton : public KeyboardButton {
 public:
  bool back_armed = false;

  void OnBackDown() override;
  void OnBackUp() override;
  void CancelVowel();

 protected:
  void Act() override { CancelVowel(); }
  const char* Art() const override { return "spr_keyboard_cancel"; }
  const char* PressedArt() const override { return "spr_keyboard_cancel_pressed"; }
  const char* LabelId() const override { return "cancel_button"; }
  Color Face() const override { return Color::Rgb(120, 130, 160); }
};

// The keyboard a human seat buys a vowel on. It never charges or uncovers anything itself:
// OK reports the vowel and the controller does both; the letter report then follows.
// Cancel, or the back key, closes it and reports the closing 0.2 s later.
class VowelsKeyboard : public GameKeyboard {
 public:
  static constexpr double kGapY = 14, kGapX = 26;
  static constexpr double kPortugueseScale = 0.8;

  int highlightedPanelId = 0;  // the selected key, counted from 1; 0 while none is
  Handle<VowelsKeyboardOkButton> okButton;
  Handle<VowelsKeyboardCancelButton> cancelButton;
  std::string committed_letter;
  int committed_count = 0;
  Handle<Player> committed_seat;

  void OnCreate() override;
  void OnTimer(int n) override;
  void LetterUncovered(const std::string& letter) override;
  void LayOutKeys();
  void PlaceOkCancelButtons();
  void Select(VowelPanel& key);
  VowelPanel* SelectedKey() const;
  void CommitVowel();
  void CancelVowel();
  void LockAnimationEnded() override;

 private:
  static constexpr int kCancelTimer = 0;
  Handle<Player> cancelling_seat_;
};

}  // namespace zel
