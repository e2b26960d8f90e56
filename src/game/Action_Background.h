#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// The bottom area of the room: a caption for the seat on turn on a strip in its colour. It
// grows upward to make room for the solving keyboard and opens it.
class Action_Background : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_action_panel";
  static constexpr double kStripHeight = 16;

  int current_height = 0;
  int max_height = 87;
  int seat_colour_id = -1;  // `id_player` of the seat whose strip shows; -1 none

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void ShowSeatStrip();
  void ExpandForSolving();
  void Collapse();

 private:
  bool show_ = false, hide_ = false;
  bool keyboard_opened_ = false;
};

}  // namespace zel
