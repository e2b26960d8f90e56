/*
 * Supplies the hot-seat choice of the mode selection: its pictures, its two lines of text and what
 * choosing it does.
 */
#include "multiplayer/HotseatButton.h"

#include "core/Analytics.h"
#include "core/Language.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

HotseatButton::HotseatButton(double px, double py)
    : MultiplayerModeButton(px, py, "spr_mp_hotseat_button", "spr_mp_icon_hotseat",
                            mp::kHotseatButtonW, mp::kHotseatButtonH) {}

void HotseatButton::Choose() {
  steeringEnabled = 0;
  ChooseHotSeat();
}

// Without a menu the setup is not opened, but HideAll still runs.
void HotseatButton::ChooseHotSeat() {
  Analytics_SendEvent(game(), "Kolo Zelmory", "Goracy telefon");
  if (MultiPlayerMenu* m = menu()) m->ShowHotSeatSetup();
  HideAll();
}

void HotseatButton::DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) {
  const std::string label = GetString(game(), "hot_seat_button");
  // The fitted scale is multiplied by s, so the text follows the button's own scaling.
  DrawFitted(canvas, label, cx, cy, FitScale(label, 800, 0.76) * s, a);
  const std::string about = GetString(game(), "hot_seat_description");
  DrawFitted(canvas, about, cx, cy + 100 * s, FitScale(about, 680, 0.84) * s, a);
}

}  // namespace zel
