/*
 * Draws the button's art first and the text over it, skipping the text when font or text is empty.
 */
#include "core/ui/SwitchableSpriteText_Button.h"

namespace zel {

void SwitchableSpriteText_Button::OnDraw(Canvas& canvas) {
  SwitchableSpriteButton::OnDraw(canvas);
  if (font.empty() || text.empty()) return;
  TextStyle style;
  style.font = font;
  style.halign = halign;
  style.valign = valign;
  style.color = textColour;
  style.alpha = alpha;
  style.wrap_width = textWidth;
  style.line_spacing = textSeparation;
  // A screen-fixed y counts from the view top: y 50 with the view at 200 draws at 250 plus
  // textOffsetY.
  double dy = screen_fixed ? scene().view().y : 0;
  canvas.DrawText(style, text, x + textOffsetX, y + dy + textOffsetY);
}

}  // namespace zel
