#include "game/Win_Panel.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/LevelBackButton.h"

namespace zel {

void Win_Panel::OnCreate() {
  depth = GameRoomDepth::Panels;
  const View& v = scene().view();
  SetHitBox(0, v.h - 460, v.w, v.h);
  PlaySound(game(), "WinSound", 0);
}

void Win_Panel::OnStep() {
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->Destroy();
  for (Action_Notification* n : scene().All<Action_Notification>()) n->RemoveAll();
  fade = std::min(1.0, fade + delta_time_sec(game()));
}

void Win_Panel::OnRelease(double px, double) {
  if (fade < 1) return;
  Game_Controller* c = scene().First<Game_Controller>();
  LevelBackButton* back = c ? c->backButton.get() : nullptr;
  if (!back) return;
  PlaySound(game(), "ClickSound", 0);
  switch (DetectGameMode(globals())) {
    case GameMode::SinglePlayer:
      if (c->repeat_level == 1)
        back->RestartGame();
      else
        back->LeaveGame();
      break;
    case GameMode::HotSeat:
      if (px > scene().view().w / 2)
        back->RestartGame();
      else
        back->LeaveGame();
      break;
    default:
      back->LeaveGame();
      break;
  }
}

void Win_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double top = v.h - 460;
  FillRoundRect(canvas, 20, top, v.w - 20, v.h + 40, 40, Color::Rgb(255, 196, 40), fade);
  FillRoundRect(canvas, 30, top + 10, v.w - 30, v.h + 40, 34, Color::Rgb(38, 120, 230), fade);
  Game_Controller* c = scene().First<Game_Controller>();
  Player* solver = c ? c->SeatOnTurn() : nullptr;
  TextStyle style;
  style.font = kFontTitle;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.alpha = fade;
  if (solver) {
    canvas.DrawText(style, solver->name, v.w / 2, top + 80);
    if (!IsMultiplayer(globals()) || (IsOnline(globals()) && !solver->isBot))
      canvas.DrawText(style, "+" + format_money(game(), solver->currentMoney), v.w / 2, top + 180);
  }
  const GameMode mode = DetectGameMode(globals());
  style.font = kFontText;
  if (mode == GameMode::HotSeat) {
    canvas.DrawText(style, GetString(game(), "hot_seat_back_button"), 226, v.h - 92);
    canvas.DrawText(style, GetString(game(), "hot_seat_rematch_button"), 495, v.h - 92);
  } else if (mode == GameMode::SinglePlayer) {
    canvas.DrawText(style, GetString(game(), "gameroom_forward_button"), v.w / 2, v.h - 145);
  } else {
    canvas.DrawText(style, GetString(game(), "hot_seat_back_button"), v.w / 2, v.h - 92);
  }
}

}  // namespace zel
