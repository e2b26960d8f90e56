/*
 * Animates a waiting notice: OnStep advances three brightness values once the notice is fully
 * shown, and OnDraw multiplies them by its alpha so the dots fade with the text.
 */
#include "game/Waiting_For_Player.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

void Waiting_For_Player::OnStep() {
  if (fully_shown()) {
    const double step = kDotStep * delta_time_sec(game());
    // At 3 per second a dot fills in about a third of a second, so a full cycle of three fills and
    // one shared darkening takes about 1.33 seconds.
    if (darkening_) {
      const double v = std::max(0.0, dots[0] - step);
      dots[0] = dots[1] = dots[2] = v;
      if (v <= 0) darkening_ = false;
    } else {
      // The first dot not yet full brightens; once all three are full they darken together.
      int i = 0;
      while (i < 3 && dots[i] >= 1) ++i;
      if (i < 3) dots[i] = std::min(1.0, dots[i] + step);
      if (dots[2] >= 1) darkening_ = true;
    }
  }
  Action_Notification_Base::OnStep();
}

void Waiting_For_Player::OnDraw(Canvas& canvas) {
  const std::string label = GetString(game(), "gameroom_friends_move");
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = alpha;
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 700, 1, 0.89);
  canvas.DrawText(text, label, x, y - kTextAbove);
  for (int i = 0; i < 3; ++i)
    canvas.FillCircle(x + (i - 1) * kDotSpacing, y, 8, Color::White(), alpha * dots[i]);
}

}  // namespace zel
