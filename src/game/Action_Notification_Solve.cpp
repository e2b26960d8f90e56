#include "game/Action_Notification_Solve.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Player.h"

namespace zel {

void Action_Notification_Solve::OnCreate() {
  Action_Notification_Base::OnCreate();
  const Game_Controller* c = scene().First<Game_Controller>();
  if (const Player* seat = c ? c->SeatOnTurn() : nullptr) {
    const Record& r = seat->action_result;
    wrong = r.is_number() && r.get<double>() == 0;
  }
}

void Action_Notification_Solve::OnStep() {
  // Judged before the base steps, so the mark starts the frame after the card is full.
  if (wrong && fully_shown()) {
    // The miss sound goes with the mark, so a wrong solution is heard as well as seen.
    if (overlay_wrong == 0) PlaySound(game(), kWrongSound, 0);
    overlay_wrong = std::min(1.0, overlay_wrong + kFadePerSecond / kFrameRate);
  }
  Action_Notification_Base::OnStep();
}

void Action_Notification_Solve::OnDraw(Canvas& canvas) {
  const double a = alpha;
  if (overlay_wrong < 1 && !DrawArt(canvas, kSprite, x, y, a)) {
    DrawLabelPill(canvas, Color::Rgb(111, 207, 151), Color::Rgb(39, 174, 96),
                  "gameroom_solve_button", a);
  }
  if (overlay_wrong <= 0) return;
  const double wa = a * overlay_wrong;
  if (DrawArt(canvas, kWrongSprite, x, y, wa)) return;
  canvas.FillCircle(x, y, 58, Color::White(), wa);
  canvas.FillCircle(x, y, 52, Color::Rgb(214, 48, 49), wa);
  canvas.DrawLine(x - 26, y - 26, x + 26, y + 26, 12, Color::White(), wa);
  canvas.DrawLine(x + 26, y - 26, x - 26, y + 26, 12, Color::White(), wa);
}

}  // namespace zel
