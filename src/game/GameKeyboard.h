#pragma once
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/ui/PressTracker.h"
#include "core/ui/SwitchableSpriteButton.h"
#include "engine/Color.h"
#include "game/Player.h"

namespace zel {

class GameKeyboard;
class SentencePanel;

// What slides with a keyboard: its final place and the strength the slide gives it.
struct KeyboardPart {
  virtual ~KeyboardPart() = default;
  double rest_y = 0;
  double keyboardAnimationAlpha = 0;
};

// One letter key (and the backspace): the touch state, its own strength (`alpha`: 1, or
// 0.45 once used or locked) and its glow. Its place is its top-left corner.
class KeyboardKey : public PressTracker, public KeyboardPart {
 public:
  static constexpr double kUsedAlpha = 0.45;
  static constexpr double kDimStep = 0.05;  // per frame

  std::string character;
  int isAvailableToGuess = 1;
  int steeringEnabled = 1;
  double highlight = 0, highlight_target = 0;
  bool lock_animation = false;  // the committed key dims
  bool fade_out = false;        // a key whose letter the board uncovered dims
  double key_w = 0, key_h = 0;  // at the key's scale
  // The letter's size and the height of its line below the key's top: one pair for every
  // key of a keyboard, fitted by GameKeyboard::FitLetters.
  double letter_scale = 0.87, letter_dy = 0;
  Handle<GameKeyboard> keyboard;

  void OnCreate() override;
  // A key of a keyboard on its way out is no longer there for the finger.
  bool TakesPress() const override;
  void SetSize(double w, double h);
  // Marks the key used, as the board does for a letter it uncovers.
  void MarkUsed();
  // How and where the key writes its letter.
  TextStyle LetterStyle() const;
  double letter_x() const { return x + key_w / 2; }
  double letter_y() const { return y + letter_dy; }

 protected:
  bool NetworkPopupOpen();
  // One frame of dimming toward the used strength; true once there.
  bool DimStep();
  // One frame of the committed key's lock dimming (its end reported to the keyboard) or
  // of a fade-out once the glow is gone.
  void StepDimming();
  // Draws the key's art (or its plain face) at the given strengths.
  void DrawFace(Canvas& canvas, const std::string& art, const std::string& lit_art, double scale,
                double face_alpha, double lit_alpha);
  void DrawLetter(Canvas& canvas, double a);
};

// The OK and Cancel buttons of the vowel and solving keyboards: kit buttons that show
// their pressed art, take part in the slide, and react only while `steeringEnabled`. OK
// starts inactive and turns active once there is something to commit.
class KeyboardButton : public SwitchableSpriteButton, public KeyboardPart {
 public:
  static constexpr double kWidth = 150, kHeight = 80;  // laid out for art of this size
  static constexpr double kLabelWidth = 145;
  // A label keeps this far in from the art's ends, so face shows on both sides of it.
  static constexpr double kLabelInset = 20;
  // The face stands on a flank this tall; the label is centred on the face above it.
  static constexpr double kFlank = 7;
  static constexpr double kStrengthStep = 0.06;  // per frame
  static constexpr Color kInactiveLabel = Color::Rgb(115, 90, 125);
  static constexpr Color kActiveLabel = Color::Rgb(229, 92, 32);

  int steeringEnabled = 1;
  double strength = 1, strength_target = 1;
  std::string label;
  Color labelColour = Color::White();
  double labelScale = 1;
  Handle<GameKeyboard> keyboard;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  bool InputAllowed() override;
  void OnClick() override;

  // OK's two looks.
  void SetReady(bool ready);
  double width() const { return w_; }
  double height() const { return h_; }
  // Where the label's middle stands below the button's top.
  double label_dy() const { return (h_ - kFlank) / 2; }
  TextStyle LabelStyle() const;

 protected:
  virtual void Act() = 0;
  virtual const char* Art() const = 0;
  virtual const char* PressedArt() const = 0;
  virtual const char* LabelId() const = 0;
  virtual Color Face() const = 0;

 private:
  double w_ = kWidth, h_ = kHeight;
};

// Common base of the room's three keyboards. It slides its parts up from 90 units below
// their places and back down (7.5 % of the distance left each frame), then removes itself
// with them. The consonant and vowel keyboards grey the key of a letter the board uncovers
// while they stand.
class GameKeyboard : public GameObject {
 public:
  static constexpr double kSlideDistance = 90;
  static constexpr double kSlideShare = 0.075;
  static constexpr double kSlideEnd = 0.2;
  static constexpr double kCancelReportDelay = 0.2;  // seconds
  static constexpr double kLetterReportDrop = 250;   // report stands this far above the bottom

  std::vector<int> LettersInRow;
  std::vector<Handle<KeyboardKey>> letterPanels;
  int animatingKeyboardSlideIn = 0;
  int animatingKeyboardSlideOut = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

  // Stops a slide-in and slides away, every key and button locked at once; the keyboard
  // then goes without reporting.
  void SlideOut();
  bool sliding_out() const { return animatingKeyboardSlideOut == 1; }
  virtual bool greys_used_letters() const { return true; }
  // The board uncovered that letter while the keyboard stands.
  void MarkLetterUsed(const std::string& letter);
  // What the keyboard does when the board uncovers a letter while it stands (a hint): by
  // default it greys that letter's key.
  virtual void LetterUncovered(const std::string& letter) { MarkLetterUsed(letter); }
  KeyboardKey* KeyOf(const std::string& letter) const;
  // Every key and button stops reacting.
  void LockAll();
  // The seat on turn when the keyboard opened: the keyboard acts for it alone.
  const Handle<Player>& owner() const { return owner_; }
  // A key finished dimming after its commit.
  virtual void LockAnimationEnded() {}

  // One size and one line for all the letters of a keyboard: the largest scale, up to
  // `max_scale`, at which the ink of every letter, centred, keeps the margins inside a
  // box of w × h, with the line set so that their inks together sit in the box's middle.
  struct LetterFit {
    double scale = 1;
    double dy = 0;  // the letters' line, below the box's top
  };
  // Room left between a letter's ink and the key's edges: the art's outline is 3 units, and
  // a hook below the line (Щ, Ц) must not sit on it.
  static constexpr double kLetterMarginX = 5, kLetterMarginY = 7;
  LetterFit FitLetters(const std::vector<std::string>& letters, double w, double h,
                       double max_scale);
  // Gives every letter key the fit, its line `top` below the key's top.
  void ApplyLetterFit(const LetterFit& fit, double top = 0);

 protected:
  // Places keys of `letters` in centred rows from `top`, row i at top + i × (h + gap_y).
  // The last row may leave room for a key of width `last_row_extra` after it.
  template <class Key>
  void LayOutRows(const std::vector<std::string>& letters, double top, double w, double h,
                  double gap_x, double gap_y, double last_row_extra = 0);
  void AddPart(Object* part);
  // Puts OK and Cancel at their places above the bottom of the view.
  void PlaceOkCancelButtons(KeyboardButton& ok, KeyboardButton& cancel);
  SentencePanel* board() const;
  // The letter report for `seat`, of a letter and its count as they were at the commit.
  void ShowLetterReport(const std::string& letter, int count, const Handle<Player>& seat);
  virtual void OnSlideInStep() {}
  virtual void OnSlidOut() {}

  std::vector<Handle<Object>> parts_;
  Handle<Player> owner_;

 private:
  void SlideInStep();
  void SlideOutStep();
};

template <class Key>
void GameKeyboard::LayOutRows(const std::vector<std::string>& letters, double top, double w,
                              double h, double gap_x, double gap_y, double last_row_extra) {
  const double vw = scene().view().w;
  size_t next = 0;
  for (size_t i = 0; i < LettersInRow.size(); ++i) {
    const int n = LettersInRow[i];
    const double extra = i + 1 == LettersInRow.size() ? last_row_extra : 0;
    const double left = (vw - extra - n * w - (n - 1) * gap_x) / 2;
    const double row_top = top + static_cast<double>(i) * (h + gap_y);
    for (int j = 0; j < n && next < letters.size(); ++j) {
      Key* key = scene().template CreateAt<Key>(left + j * (w + gap_x), row_top);
      key->character = letters[next++];
      key->keyboard = this;
      key->SetSize(w, h);
      key->rest_y = row_top;
      key->y = row_top + kSlideDistance;
      key->keyboardAnimationAlpha = 0;
      letterPanels.emplace_back(key);
      AddPart(key);
    }
  }
}

}  // namespace zel
