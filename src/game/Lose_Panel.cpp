#include "game/Lose_Panel.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/LevelBackButton.h"

namespace zel {

void Lose_Panel::OnCreate() {
  depth = GameRoomDepth::Panels;
  const View& v = scene().view();
  SetHitBox(0, v.h - 460, v.w, v.h);
  PlaySound(game(), "LoseSound", 0);
}

void Lose_Panel::OnStep() {
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->Destroy();
  for (Action_Notification* n : scene().All<Action_Notification>()) n->RemoveAll();
  fade = std::min(1.0, fade + 2 * delta_time_sec(game()));
}

void Lose_Panel::OnRelease(double, double) {
  if (fade < 1) return;
  Game_Controller* c = scene().First<Game_Controller>();
  if (LevelBackButton* back = c ? c->backButton.get() : nullptr) {
    PlaySound(game(), "ClickSound", 0);
    back->LeaveGame();
  }
}

void Lose_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double top = v.h - 460;
  FillRoundRect(canvas, 20, top, v.w - 20, v.h + 40, 40, Color::Rgb(120, 120, 140));
  FillRoundRect(canvas, 30, top + 10, v.w - 30, v.h + 40, 34, Color::Rgb(60, 60, 90));
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.alpha = fade;
  canvas.DrawText(style, GetString(game(), "gameroom_play_again_button"), v.w / 2, v.h - 145);
}

}  // namespace zel
