#include "game/Wheel.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SeatReport.h"

namespace zel {

void Wheel::OnCreate() {
  depth = GameRoomDepth::Wheel;
}

void Wheel::BuildPieces() {
  pieces_built_ = static_cast<int>(on_wheel_pieces.size());
}

void Wheel::ShowForSpin() {
  taken_pice = nullptr;
  Game_Controller* c = scene().First<Game_Controller>();
  spinner_ = c ? c->SeatOnTurn() : nullptr;
  SetTimer(kLandTimer, SecondsToFrames(kStandInSpinSeconds));
}

void Wheel::OnTimer(int n) {
  if (n != kLandTimer) return;
  if (!on_wheel_pieces.empty()) {
    const int i = game().random.Int(0, static_cast<int>(on_wheel_pieces.size()) - 1);
    taken_pice = on_wheel_pieces[static_cast<size_t>(i)];
  }
  SetActive(false);
  if (!taken_pice.is_null())
    ReportToSeatOnTurn(spinner_, SeatActionState::WheelStopped, taken_pice);
}

void Wheel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), 0.5);
  const double cx = v.w / 2, cy = v.y + v.h;
  canvas.FillCircle(cx, cy, 560, Color::Rgb(250, 200, 40));
  canvas.FillCircle(cx, cy, 530, Color::Rgb(38, 120, 230));
  canvas.FillCircle(cx, cy, 120, Color::White());
}

}  // namespace zel
