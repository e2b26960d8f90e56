/*
 * Runs the hint button: its fade, its slide, the reminder glow and the hint itself. Outside calls
 * set flags and targets, and OnStep brings the fade, the glow and the position toward them a
 * little per frame. The reminder timer and the glow drive each other: the timer starts a rise, and
 * the peak of the pulse arms the timer again. A click ends in UseHint, which uncovers a letter on
 * the board, lets the controller check for a solved sentence and has the spin and vowel buttons
 * look again at the letters left.
 */
#include "game/Hint_Button.h"

#include <algorithm>
#include <cmath>

#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/services/OnlineClient.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/HintDraw.h"
#include "game/SentencePanel.h"
#include "game/Wheel.h"

namespace zel {

namespace {
constexpr Color kFace = Color::Rgb(249, 62, 107);
constexpr Color kRim = Color::Rgb(150, 20, 60);
constexpr Color kBulb = Color::Rgb(255, 240, 120);
constexpr Color kGlow = Color::Rgb(255, 230, 110);
}  // namespace

void Hint_Button::OnCreate() {
  // Above the keyboards, so it stays usable while one is open; below the wheel.
  depth = GameRoomDepth::Keyboards + 1;
  // The place it was created at is the resting place that MoveBack returns to, so it is read
  // before anything can move x.
  initialPosX = targetPosX = x;
  double right = kWidth / 2;
  // How far the button reaches to the right of x, needed for the clearance below. Without art that
  // is 52, so the centre position stays at least 58 units (52 + 6) left of the pass button.
  if (const SpriteInfo* art = game().assets.Sprite(kSprite); art && art->width > 0) {
    right = art->width - art->origin_x;
    SetHitBox(-art->origin_x, -art->origin_y, right, art->height - art->origin_y);
  } else {
    SetHitBox(-kWidth / 2, 0, kWidth / 2, kHeight);
  }
  // Toward the middle of the view, between a keyboard's Cancel and OK, but only so far
  // that it stays clear of the pass button, which fades in again while the hint button
  // slides back.
  const View& v = scene().view();
  const Game_Controller* c = scene().First<Game_Controller>();
  const double panel_x = c && c->actionBackground.get() ? c->actionBackground.get()->x : v.x;
  centerPosX = std::min(v.x + v.w / 2, panel_x + kSinglePlayerPassX - kClearance - right);
  // If the limit lies left of the resting place, both positions become equal and the button
  // doesn't slide at all.
  centerPosX = std::max(centerPosX, initialPosX);
  RestartReminder();
}

void Hint_Button::Hide() {
  hide = true;
  show = false;
}

void Hint_Button::MoveToCentre() {
  for (Hint_Button* h : scene().All<Hint_Button>()) h->targetPosX = h->centerPosX;
}

void Hint_Button::MoveBack() {
  for (Hint_Button* h : scene().All<Hint_Button>()) h->targetPosX = h->initialPosX;
}

void Hint_Button::RestartReminder() {
  // The same timer also measures the gap between pulses, so a press during that gap puts the next
  // rise off to the full ten seconds.
  for (Hint_Button* h : scene().All<Hint_Button>())
    h->SetTimer(kReminderTimer, SecondsToFrames(kReminderDelay));
}

void Hint_Button::OnTimer(int n) {
  // Once a hint has been used the timer runs out without effect, which also ends the chain of
  // pulses.
  if (n != kReminderTimer || game().userPreferences().usedHint != 0) return;
  glow_target = 1;
  reminded = 1;
}

void Hint_Button::OnStep() {
  const double step = kFadeSpeed * delta_time_sec(game());
  // Hiding wins over showing and starts from the current strength, so a button hidden halfway
  // through its fade-in turns round without a jump.
  if (hide) {
    fade = std::max(0.0, fade - step);
    if (fade <= 1e-9) {
      Destroy();
      return;
    }
  } else if (show) {
    fade = std::min(1.0, fade + step);
    if (fade >= 1 - 1e-9) {
      // faded_in() asks for a full 1, so a sum that rounding left just short is snapped to it;
      // otherwise the button could look ready and refuse its click.
      fade = 1;
      show = false;
    }
  }
  StepGlow();
  StepMove();
}

void Hint_Button::StepGlow() {
  if (glow < glow_target) {
    // `reminded` tells the two kinds of glow apart: ShowPressed clears it for an instant light,
    // OnTimer sets it for the slow rise of 0.05 per frame, about 20 frames from dark to full.
    if (reminded == 0) {
      glow = glow_target;  // a touch lights it at once
      return;
    }
    const double next = glow + kGlowStep;
    if (next >= glow_target - 1e-9) {
      // The peak of a pulse: fall back, and rise again a little later.
      glow = glow_target;
      // From the next frame on the glow lies above its target, so the branch below lets it fall.
      glow_target = 0;
      SetTimer(kReminderTimer, SecondsToFrames(kPulseGap));
    } else {
      glow = next;
    }
  } else if (glow > glow_target) {
    glow = std::max(glow_target, glow - kGlowStep);
  }
}

void Hint_Button::StepMove() {
  const double gap = targetPosX - x;
  // Capped at the remaining gap, so the button lands exactly on its target and never swings past
  // it.
  const double step = std::min(movingSpeed, std::abs(gap));
  x += gap > 0 ? step : -step;
  // Fast over most of the way, slowing to a crawl near the end.
  const double span = std::abs(centerPosX - initialPosX);
  // The speed follows the share of the way still to go: 7 at the start, 7 - 6.9 * 0.5 = 3.55
  // halfway and 0.1 at the end. It never drops to 0, or the button could not set off again. Equal
  // positions would mean dividing by 0, so they take the top speed.
  movingSpeed =
      span > 0 ? kTopSpeed - kSpeedRange * (1 - std::abs(targetPosX - x) / span) : kTopSpeed;
}

bool Hint_Button::InputRefused() {
  if (scene().Exists<Wheel>()) return true;
  return game().online().NetworkPopupOpen(game());
}

void Hint_Button::ShowPressed() {
  glow_target = 1;
  reminded = 0;
}

void Hint_Button::OnClick() {
  if (scene().Exists<Wheel>()) return;
  UseHint();
}

void Hint_Button::UseHint() {
  if (!faded_in() || enabled != 1) return;
  Game_Controller* controller = scene().First<Game_Controller>();
  SentencePanel* board =
      controller ? controller->senetencePanel.get() : scene().First<SentencePanel>();
  if (board) {
    const std::string letter = DrawHintLetter(*board, game().random);
    if (!letter.empty()) {
      // UncoverLetter takes no arguments and finds its letter and the hint mark in these fields,
      // so both are set before the call.
      board->letterToUncover = letter;
      board->usingHint = 1;
      board->UncoverLetter();
    }
  }
  // The hint may have found the last hidden letters.
  if (controller) controller->CheckSentenceSolved();
  PlaySound(game(), "HintSound", 0);
  for (Spin_Button* b : scene().All<Spin_Button>()) b->RecheckLettersLeft();
  for (Buy_Vowel_Button* b : scene().All<Buy_Vowel_Button>()) b->RecheckLettersLeft();
  // OnTimer reads this flag, so the reminder stays quiet from now on.
  game().userPreferences().usedHint = 1;
  SaveUserPreferences(game());
}

void Hint_Button::OnDraw(Canvas& canvas) {
  auto& assets = game().assets;
  if (glow > 0) {
    if (assets.HasSprite(kGlowSprite)) {
      canvas.DrawSprite(kGlowSprite, 0, x, y, 1, 1, 0, Color::White(), glow);
    } else {
      // Both circles reach past the face, whose radius is 52: about 75 for the faint outer one and
      // 62 for the stronger inner one.
      canvas.FillCircle(x, y + kHeight / 2, kWidth * 0.72, kGlow, glow * 0.45);
      canvas.FillCircle(x, y + kHeight / 2, kWidth * 0.6, kGlow, glow * 0.6);
    }
  }
  if (fade <= 0) return;
  if (assets.HasSprite(kSprite)) {
    const Color tint = isPressed ? Color::Rgb(128, 128, 128) : Color::White();
    canvas.DrawSprite(kSprite, 0, x, y, 1, 1, 0, tint, fade);
    return;
  }
  const double a = isPressed ? fade * 0.8 : fade;
  const double cy = y + kHeight / 2, r = kWidth / 2;
  canvas.FillCircle(x, cy, r, kRim, a);
  canvas.FillCircle(x, cy, r - 5, kFace, a);
  // A light bulb: glass, then the screw base.
  canvas.FillCircle(x, cy - 8, 19, kBulb, a);
  canvas.FillRect(x - 9, cy + 8, x + 9, cy + 24, kBulb, a);
  canvas.FillRect(x - 9, cy + 13, x + 9, cy + 16, kRim, a);
  canvas.FillRect(x - 9, cy + 19, x + 9, cy + 21, kRim, a);
}

}  // namespace zel
