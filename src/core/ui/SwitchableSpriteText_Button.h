#pragma once
#include <string>

#include "core/ui/SwitchableSpriteButton.h"
#include "engine/Canvas.h"

namespace zel {

// A switchable-art button with a text drawn over its art at the button's alpha.
class SwitchableSpriteText_Button : public SwitchableSpriteButton {
 public:
  std::string font;  // none: no text is drawn
  std::string text;
  Color textColour = Color::White();
  VAlign valign = VAlign::Middle;
  HAlign halign = HAlign::Center;
  double textOffsetX = 0, textOffsetY = 0;
  double textSeparation = -1;  // line to line, px; -1: the font's own
  double textWidth = -1;       // wrapping width, px; -1: no wrapping

  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
