#pragma once
#include <string>

#include "core/GameObject.h"
#include "core/ui/MenuOverlay.h"

namespace zel {

// Opens a world: a white screen with the world's title, then two banks of cloud that part
// to show the map. The menu takes no input while it exists.
class New_World_Animation : public GameObject, public MenuBlocker {
 public:
  bool BlocksMainMenu() const override { return true; }
  enum class Phase { TextFadingIn, TitleShown, CloudsParting, Ending };

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  std::string world_text;
  std::string region_name;
  double text_alpha = 0;
  double text_speed = 2;
  double base_alpha = 1;
  bool cover_fading = false;
  double current_transition = 0;
  double max_transition = 0;  // 0.6 of the view height
  double move_speed = 0;      // 0.5 of the view height per second
  Phase phase = Phase::TextFadingIn;

 private:
  void DrawCloud(Canvas& canvas, double edge, bool upper);
};

}  // namespace zel
