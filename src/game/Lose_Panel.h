#pragma once
#include "core/GameObject.h"

namespace zel {

class Lose_Button;

// The end panel after a bot has solved a single-player sentence. Its art stands at once;
// only its button fades in. The button goes back to the map.
class Lose_Panel : public GameObject {
 public:
  static constexpr double kFadePerSecond = 2;
  static constexpr const char* kWomanSprite = "spr_game_room_finish_panel_lose_woman";

  double fade = 0;  // the button's alpha
  Handle<Lose_Button> lose_button;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
