#include "game/Action_Notification.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Player.h"

namespace zel {

void Action_Notification::OnCreate() {
  depth = GameRoomDepth::Notifications;
}

void Action_Notification::ShowSeatAction(Player& seat) {
  last_shown_state = seat.state;
  const Record& r = seat.action_result;
  std::string what;
  switch (seat.state) {
    case SeatActionState::VowelPicked:
    case SeatActionState::ConsonantPicked:
      what = r.is_string() ? r.get<std::string>() : "";
      break;
    case SeatActionState::WheelStopped:
      if (CashTypeOf(r) == CashType::Wheel_Cash && r.contains("value") && r["value"].is_number())
        what = format_money(game(), r["value"].get<long long>());
      break;
    case SeatActionState::TurnPassed:
      what = GetString(game(), "gameroom_pass_button");
      break;
    default:
      break;
  }
  text = what.empty() ? seat.name : seat.name + ": " + what;
  strength = 1;
  fading_ = false;
}

void Action_Notification::Reset() {
  fading_ = true;
}

void Action_Notification::RemoveAll() {
  text.clear();
  strength = 0;
  fading_ = false;
}

void Action_Notification::OnStep() {
  if (fading_) strength = std::max(0.0, strength - 3 * delta_time_sec(game()));
}

void Action_Notification::OnDraw(Canvas& canvas) {
  if (strength <= 0 || text.empty()) return;
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.alpha = strength;
  style.xscale = style.yscale = BestFitSingleLine(game(), text, kFontText, 560, 1, 0.9);
  const double cx = scene().view().w / 2;
  const double cy = y + 160;  // in the middle of the action panel, free on a bot's turn
  FillRoundRect(canvas, cx - 300, cy - 40, cx + 300, cy + 40, 40, Color::Rgb(20, 30, 70),
                0.85 * strength);
  canvas.DrawText(style, text, cx, cy);
}

}  // namespace zel
