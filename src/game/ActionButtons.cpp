#include "game/ActionButtons.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/Action_Background.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/Wheel.h"

namespace zel {

void Action_Background_Button::OnCreate() {
  depth = GameRoomDepth::Buttons;
  SetHitBox(0, 0, Width(), Height());
}

void Action_Background_Button::OnStep() {
  const double step = kFadeSpeed * delta_time_sec(game());
  if (hide) {
    fade = std::max(0.0, fade - step);
    if (fade <= 0) Destroy();
  } else if (show) {
    fade = std::min(1.0, fade + step);
    if (fade >= 1) show = false;
  }
}

void Action_Background_Button::FadeOut() {
  hide = true;
  show = false;
}

void Action_Background_Button::OnPress(double, double) {
  if (scene().Exists<Wheel>()) return;
  if (game().hooks.network_popup_open && game().hooks.network_popup_open(game())) return;
  isPressed = 1;
}

void Action_Background_Button::OnLeave() {
  isPressed = 0;
}

void Action_Background_Button::OnRelease(double, double) {
  if (!isPressed) return;
  isPressed = 0;
  Press();
}

void Action_Background_Button::Press() {
  if (fade < 1 || hide || enabled != 1) return;
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  if (Hint_Button* h = scene().First<Hint_Button>()) h->RestartReminder();
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  if (!seat) return;
  seat->state = Action();
  PlaySound(game(), "ClickSound", 0);
  seat->ReportAction();
}

void Action_Background_Button::OnDraw(Canvas& canvas) {
  const double a = (enabled != 1 || isPressed) ? 0.45 * fade : fade;
  if (a <= 0) return;
  FillRoundRect(canvas, x, y, x + Width(), y + Height(), 22, Color::Rgb(255, 196, 40), a);
  FillRoundRect(canvas, x + 5, y + 5, x + Width() - 5, y + Height() - 5, 18,
                Color::Rgb(250, 140, 20), a);
  TextStyle text;
  text.font = kFontText;
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  text.alpha = a;
  const std::string label = Label();
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, Width() - 24, 1, 0.9);
  canvas.DrawText(text, label, x + Width() / 2, y + Height() / 2);
}

int Buy_Vowel_Button::Action() const {
  return SeatActionState::BuyVowelRequested;
}
std::string Buy_Vowel_Button::Label() const {
  return GetString(game(), "gameroom_vowel_button");
}
int Spin_Button::Action() const {
  return SeatActionState::SpinRequested;
}
std::string Spin_Button::Label() const {
  return GetString(game(), "gameroom_spin_button");
}
int Solve_Button::Action() const {
  return SeatActionState::SolveRequested;
}
std::string Solve_Button::Label() const {
  return GetString(game(), "gameroom_solve_button");
}
int Pass_Button::Action() const {
  return SeatActionState::TurnPassed;
}
std::string Pass_Button::Label() const {
  return GetString(game(), "gameroom_pass_button");
}

void create_player_buttons(Action_Background& panel, int active_buy_vowel_button,
                           int show_spin_button) {
  Scene& scene = panel.scene();
  const double px = panel.x, py = panel.y;
  auto* buy = scene.CreateAt<Buy_Vowel_Button>(px + 54, py + 94);
  auto* spin = scene.CreateAt<Spin_Button>(px + 265, py + 45);
  const bool multiplayer = IsMultiplayer(panel.game().globals);
  scene.CreateAt<Pass_Button>(px + (multiplayer ? 240 : 383), py + 325);
  scene.CreateAt<Solve_Button>(px + 505, py + 94);
  buy->enabled = active_buy_vowel_button;
  if (show_spin_button == 0) spin->enabled = 0;
  if (Hint_Button* h = scene.First<Hint_Button>()) h->MoveBack();
}

}  // namespace zel
