/*
 * Runs the hand-over screen between two hot-seat turns as a fade counted in whole frames. Creation
 * sends the old timer and action buttons away, and the step function fades the screen in and holds
 * it. A press sets the leaving flag, which turns the count back towards 0. At 0 the screen
 * destroys itself and, unless the game is over, opens the new turn from the flags the controller
 * set when that turn began.
 */
#include "game/Start_Button.h"

#include <algorithm>
#include <cmath>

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

namespace {
// Frames from clear to fully shown; at 60 frames a second and a rate of 3 that is 20.
int FullFadeFrames() {
  return static_cast<int>(std::lround(kFrameRate / Start_Button::kFadePerSecond));
}
}  // namespace

void Start_Button::OnCreate() {
  depth = GameRoomDepth::Panels;
  sprite.clear();  // drawn here, not by the default draw
  for (Timer* t : scene().All<Timer>()) t->SlideOut();
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  double w = kPlateWidth, h = kPlateHeight;
  if (const SpriteInfo* info = game().assets.Sprite(kSprite)) {
    w = info->width;
    h = info->height;
  }
  // The box is centred on the position: a plate of 420 by 110 reaches 210 to each side and 55 up
  // and down.
  SetHitBox(-w / 2, -h / 2, w / 2, h / 2);
}

void Start_Button::OnStep() {
  // No action is possible during the hand-over.
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->Destroy();
  const int full = FullFadeFrames();
  // Counting whole frames makes the fade reach exactly 1 and exactly 0, which Press and the end
  // test below depend on.
  fade_frames_ = leaving_ ? std::max(0, fade_frames_ - 1) : std::min(full, fade_frames_ + 1);
  fade = static_cast<double>(fade_frames_) / full;
  if (!leaving_ || fade_frames_ > 0) return;
  Destroy();
  Game_Controller* c = scene().First<Game_Controller>();
  // The game may have ended while the screen was up; then neither buttons nor timer appear.
  if (!c || c->game_finished) return;
  // Buttons are made only once this screen goes, because while it lives its step destroys every
  // Action_Background_Button it finds.
  if (Action_Background* panel = c->actionBackground.get())
    create_player_buttons(*panel, c->active_buy_vowel_button, c->show_spin_button);
  const View& v = scene().view();
  // The timer is created only now, so the time spent passing the device is not counted.
  scene().CreateAt<Timer>(v.w - 70, v.h - kActionPanelHeight - 50);
}

void Start_Button::Press() {
  // Presses during the fade-in are ignored, and a second press cannot start the exit again.
  if (leaving_ || fade < 1) return;
  leaving_ = true;
  PlaySound(game(), "ClickSound", 0);
}

void Start_Button::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double w = v.w, h = v.y + v.h;
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Rgb(10, 20, 50), 0.75 * fade);
  const Game_Controller* c = scene().First<Game_Controller>();
  const Player* seat = c ? c->SeatOnTurn() : nullptr;
  TextStyle text = TextStyle::Centred(kFontTitle);
  text.alpha = fade;
  if (seat) {
    // Hot-seat names end with the player's number.
    const std::vector<std::string> chars = SplitUtf8Chars(seat->name);
    // The name is split by characters, not bytes, so a last character of several bytes stays
    // whole. An empty name adds nothing after the space.
    const std::string title = GetString(game(), "gameroom_player_index_turn") + " " +
                              (chars.empty() ? std::string() : chars.back());
    text.xscale = text.yscale = BestFitSingleLine(game(), title, kFontTitle, 650, 1, 0.7);
    canvas.DrawText(text, title, w / 2, h - 295);
  }
  if (const SpriteInfo* info = game().assets.Sprite(kSprite)) {
    // The origin is cancelled out so the picture's middle lands on x, y, matching the hit box.
    canvas.DrawSprite(kSprite, 0, x + info->origin_x - info->width / 2,
                      y + info->origin_y - info->height / 2, 1, 1, 0, tint, fade);
  } else {
    // The sprite takes the pressed tint directly; the drawn plate has to turn its inner fill grey
    // instead. That fill is inset by 6, leaving a white rim.
    const bool grey = tint == kPressedTint;
    const double pw = kPlateWidth / 2, ph = kPlateHeight / 2;
    FillRoundRect(canvas, x - pw, y - ph, x + pw, y + ph, ph, Color::White(), fade);
    FillRoundRect(canvas, x - pw + 6, y - ph + 6, x + pw - 6, y + ph - 6, ph - 6,
                  grey ? Color::Rgb(128, 128, 128) : Color::Rgb(255, 138, 0), fade);
  }
  const std::string label = GetString(game(), "gameroom_start_turn");
  text.font = kFontText;
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 340, 1, 1);
  canvas.DrawText(text, label, x, y);
}

}  // namespace zel
