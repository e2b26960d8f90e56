#include "game/Start_Button.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "engine/Utf8.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Timer.h"

namespace zel {

void Start_Button::OnCreate() {
  depth = GameRoomDepth::Panels;
  for (Timer* t : scene().All<Timer>()) t->SlideOut();
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  SetHitBox(-200, -60, 200, 60);
}

void Start_Button::OnStep() {
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->Destroy();
  const double step = 3.0 / kFrameRate;
  if (!pressed_) {
    fade = std::min(1.0, fade + step);
    return;
  }
  fade = std::max(0.0, fade - step);
  if (fade > 0) return;
  Destroy();
  Game_Controller* c = scene().First<Game_Controller>();
  if (!c || c->game_finished) return;
  if (Action_Background* panel = c->actionBackground.get())
    create_player_buttons(*panel, c->active_buy_vowel_button, c->show_spin_button);
  scene().CreateAt<Timer>(scene().view().w - 70, scene().view().h - kActionPanelHeight - 50);
}

void Start_Button::OnRelease(double, double) {
  Press();
}

void Start_Button::Press() {
  if (pressed_ || fade < 1) return;
  pressed_ = true;
  PlaySound(game(), "ClickSound", 0);
}

void Start_Button::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Rgb(10, 20, 50), 0.7 * fade);
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  TextStyle style;
  style.font = kFontTitle;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.alpha = fade;
  if (seat) {
    std::vector<std::string> chars = SplitUtf8Chars(seat->name);
    std::string title = GetString(game(), "gameroom_player_index_turn") + " " +
                        (chars.empty() ? std::string() : chars.back());
    style.xscale = style.yscale = BestFitSingleLine(game(), title, kFontTitle, 650, 1, 0.7);
    canvas.DrawText(style, title, x, y - 73);
  }
  FillRoundRect(canvas, x - 200, y - 50, x + 200, y + 50, 30, Color::Rgb(250, 140, 20), fade);
  const std::string label = GetString(game(), "gameroom_start_turn");
  style.font = kFontText;
  style.xscale = style.yscale = BestFitSingleLine(game(), label, kFontText, 340, 1, 1);
  canvas.DrawText(style, label, x, y);
}

}  // namespace zel
