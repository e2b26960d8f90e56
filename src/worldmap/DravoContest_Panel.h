#pragma once
#include "core/ui/ui_VectorButton.h"
#include "engine/Handle.h"

namespace zel {

// The partner contest's full-screen picture, shown in the rate-app rhythm while the contest
// runs: an accept button that opens the partner game's store page and a refuse button. It
// fades in over 1 s and, after a click, out over 0.5 s.
class DravoContest_Panel : public GameObject {
 public:
  static constexpr int kDepth = 150;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;

  void Close();
  void CreateButtons();
  // The scale of the panel's buttons on this display.
  static double ScaleFor(int is_tablet, int display_w, int display_h);

  double scale = 1;
  double coverCurrentAlpha = 1;
  double AppearAnimationSpeed = 1, DisappearAnimationSpeed = 2;
  int playAppearAnimation = 1, playDisappearAnimation = 0;

 private:
  void SyncAlpha();
  Handle<Object> accept_, refuse_;
};

// A contest button: clicks once, while active.
class DravoContestButton : public ui_VectorButton {
 public:
  void OnCreate() override;
  bool InputAllowed() override { return isActive == 1; }
  int isActive = 1;
};

class DravoContest_Accept : public DravoContestButton {
 public:
  void OnCreate() override;
  void OnClick() override;
};

class DravoContest_Refuse : public DravoContestButton {
 public:
  void OnCreate() override;
  void OnClick() override;
};

}  // namespace zel
