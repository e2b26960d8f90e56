#pragma once
#include <string>

#include "core/GameObject.h"
#include "engine/Color.h"

namespace zel {

// What every notification of an automatic seat's move shares: it fades in from nothing at
// 3 per second, stays, and on FadeOut fades away at the same pace and goes. A fade-out
// asked for while it is still fading in begins once the fade-in is over.
class Action_Notification_Base : public GameObject {
 public:
  static constexpr double kFadePerSecond = 3;
  static int kFadeFrames();  // frames of one full fade

  void OnCreate() override;
  void OnStep() override;

  void FadeOut();
  bool fully_shown() const { return alpha >= 1 && !fading_out_; }
  bool fading_out() const { return fading_out_; }
  bool fade_out_asked() const { return fade_out_asked_; }

 protected:
  // Draws `art` centred at (px, py) when it exists and says so; a missing art is left to
  // the caller's shapes.
  bool DrawArt(Canvas& canvas, const std::string& art, double px, double py, double a,
               double scale = 1) const;
  // A rounded pill in two shades with a text of the strings file on it, centred at (x, y).
  void DrawLabelPill(Canvas& canvas, Color rim, Color face, const std::string& string_id,
                     double a) const;

 private:
  int fade_frames_ = 0;
  bool fade_out_asked_ = false;
  bool fading_out_ = false;
};

}  // namespace zel
