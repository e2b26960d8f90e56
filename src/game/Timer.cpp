#include "game/Timer.h"

#include <cmath>

#include "core/Fonts.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SeatReport.h"
#include "game/SentencePanel.h"

namespace zel {

void Timer::OnCreate() {
  depth = GameRoomDepth::Buttons;
  time_left = IsOnline(globals()) ? globals().TimeOnRoundInternet : globals().TimeOnRoundHotSeat;
}

void Timer::SlideOut() {
  sliding_out_ = true;
  Destroy();
}

void Timer::OnStep() {
  if (sliding_out_ || timed_out_) return;
  time_left -= delta_time_sec(game());
  if (time_left <= 0) TimeOut();
}

void Timer::TimeOut() {
  timed_out_ = true;
  Game_Controller* c = scene().First<Game_Controller>();
  if (!c || c->game_finished) return;
  if (SentencePanel* board = c->senetencePanel.get()) board->ClearSolvingAttempt();
  if (IsOnline(globals()))
    ReportToSeatOnTurn(c->SeatOnTurn(), SeatActionState::TurnPassed, "");
  else
    c->StartNextTurn();
  SlideOut();
}

void Timer::OnDraw(Canvas& canvas) {
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  canvas.FillCircle(x, y, 36, Color::White());
  style.color = Color::Rgb(17, 80, 206);
  style.xscale = style.yscale = 0.8;
  canvas.DrawText(style, std::to_string(static_cast<int>(std::ceil(std::max(0.0, time_left)))), x,
                  y);
}

}  // namespace zel
