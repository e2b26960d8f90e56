#pragma once
#include <string>
#include <vector>

#include "core/GameObject.h"

namespace zel {

// Common base of the room's three keyboards: it slides in at its place over the action
// panel, slides out when asked and then goes away, and keeps the letters already used so
// their keys show as spent. The keys themselves belong to each keyboard.
class GameKeyboard : public GameObject {
 public:
  static constexpr double kHeight = 414;
  static constexpr double kSlideSpeed = 3000;  // units per second

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void SlideOut();
  bool sliding_out() const { return sliding_out_; }
  // A key of that letter becomes unavailable (the consonant and vowel keyboards only).
  virtual bool greys_used_letters() const { return true; }
  void MarkLetterUsed(const std::string& letter);
  bool LetterUsed(const std::string& letter) const;

 protected:
  virtual std::string Title() const = 0;
  double rest_y_ = 0;

 private:
  bool sliding_out_ = false;
  std::vector<std::string> used_;
};

}  // namespace zel
