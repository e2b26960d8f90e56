#pragma once
#include <string>

#include "core/ui/PressTracker.h"

namespace zel {

// One level on a world's path. The three kinds differ in their bot type and art; the
// world's controller numbers them from the bottom of the map and hands out the place names.
class Level_Button : public PressTracker {
 public:
  // Art frames, chosen explicitly and never animated.
  static constexpr int kFrameLocked = 0, kFrameFinished = 1, kFrameActive = 2;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;
  void OnGlobalRelease(double px, double py) override;

  virtual void ShowFinished();
  virtual void ShowActive();
  void StartLevel();

  // The number of sentences that win this level.
  int SentencesToWin() const;
  // The progress text of a mini-boss or boss label: "3/3", "0/5", "2/5".
  std::string ProgressText() const;
  // The label art for this button and language ("" for a normal level).
  std::string LabelSprite() const;
  // Whether the label stands on the button's left (buttons in the right half of the view).
  bool LabelOnLeft() const;
  // Half the height of the drawn art, in scene units.
  double HalfHeight() const;

  int bot_type = -1;
  int level_id = 0;
  std::string city_name;
  int isActive = 0;
  int isFinished = 0;
  double glow_alpha = 0;
  int glow_add = 1;
  double glow_speed = 0.1;
  double min_glow_alpha = 0.03;
  double max_glow_alpha = 0.3;
  double glow_initial_alpha = 0.5;

 protected:
  Level_Button(int type, std::string button_art, std::string glow_art, double diameter)
      : bot_type(type), glow_sprite_(std::move(glow_art)), diameter_(diameter) {
    sprite = std::move(button_art);
  }

 private:
  void DrawLabel(Canvas& canvas);
  void DrawGlow(Canvas& canvas);
  void DrawShapes(Canvas& canvas);

  std::string glow_sprite_;
  double diameter_;
};

}  // namespace zel
