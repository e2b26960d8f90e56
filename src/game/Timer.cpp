#include "game/Timer.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/ConsonantsKeyboard.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"
#include "game/Wheel.h"

namespace zel {

namespace {
constexpr double kShortW = 100, kShortH = 56;  // the art's size the text is laid out for
constexpr double kLongW = 170, kLongH = 56;
constexpr double kTextScale = 0.84;
constexpr double kLongTextShrink = 0.8;
const Color kTextColour = Color::Rgb(255, 211, 26);
}  // namespace

void Timer::OnCreate() {
  depth = GameRoomDepth::Buttons;
  const Globals& g = globals();
  switch (DetectGameMode(g)) {
    case GameMode::FacebookGame:
      InitialTime = g.TimeOnRoundInternetFacebook - g.TimeOnRoundInternetFacebookSubstract;
      art = kLongSprite;
      long_format = true;
      start_x = -110, place_x = 90, slide_out_x = -200;
      break;
    case GameMode::WebMode:
      InitialTime = g.TimeOnRoundInternet;
      art = kShortSprite;
      start_x = -80, place_x = 60, slide_out_x = -150;
      break;
    default:
      InitialTime = g.TimeOnRoundHotSeat;
      art = kShortSprite;
      start_x = -80, place_x = 60, slide_out_x = -150;
      break;
  }
  CurrentTime = InitialTime;
  // The plate slides in from the left edge, but never from so far out that the number on it
  // is cut by the edge: the first seconds of a turn are the ones a player looks at.
  const double half_text =
      game().assets.TextWidth(kFontText, TimeText(InitialTime, long_format)) * TextScale() / 2;
  start_x = std::min(place_x, std::max(start_x, scene().view().x + half_text + kEdgeMargin));
  x = start_x;
  FollowPanel();
}

double Timer::TextScale() const {
  return kTextScale * (long_format ? kLongTextShrink : 1);
}

void Timer::FollowPanel() {
  Game_Controller* c = scene().First<Game_Controller>();
  Action_Background* panel = c ? c->actionBackground.get() : nullptr;
  if (panel) y = panel->y - panel->current_height - kAbovePanel;
}

void Timer::SlideOut() {
  sliding_out = true;
}

void Timer::OnStep() {
  const double dt = delta_time_sec(game());
  FollowPanel();
  // Sliding out.
  if (sliding_out) {
    x += (slide_out_x - x) * kSlideRate * dt;
    if (x <= slide_out_x || std::abs(x - slide_out_x) < kSlideOutSnap) {
      Destroy();
      return;
    }
  }
  // Counting. In hot seat the players share one device, so the time a spin takes is not
  // held against them; online the other devices wait for the turn either way.
  if (!scene().Exists<Wheel>() || IsOnline(globals())) {
    CurrentTime = std::max(CurrentTime - dt, 0.0);
    if (CurrentTime <= 0 && !sliding_out) TimeOut();
  }
  // Sliding in, never past the place.
  if (!sliding_out) x = std::min(place_x, x + (place_x - x) * kSlideInShare * kSlideRate * dt);
}

void Timer::TimeOut() {
  // The next turn's start slides this timer out; a pass still on its way (online) must not
  // be sent twice meanwhile.
  if (timed_out_) return;
  timed_out_ = true;
  Game_Controller* c = scene().First<Game_Controller>();
  if (!c) return;
  // The turn passes (the controller knows how in each mode).
  if (Player* seat = c->SeatOnTurn()) seat->Act(SeatAction::Of(SeatAction::Kind::TimedOut));
  // What the lost turn left open goes.
  for (Action_Background_Button* b : scene().All<Action_Background_Button>()) b->FadeOut();
  // A wheel still up slides away; the seat no longer holds the turn, so it reports nothing.
  if (Wheel* w = scene().First<Wheel>()) w->HideWheel();
  for (ConsonantsKeyboard* k : scene().All<ConsonantsKeyboard>()) k->SlideOut();
  for (VowelsKeyboard* k : scene().All<VowelsKeyboard>()) k->SlideOut();
  for (SolvingKeyboard* k : scene().All<SolvingKeyboard>()) k->SlideOut();
  // The bar may still be growing for the solving keyboard: growing wins over shrinking, so
  // the growth is called off first, or the keyboard would open for the next player.
  if (Action_Background* panel = c->actionBackground.get()) {
    panel->show = false;
    panel->Collapse();
  }
  if (SentencePanel* board = c->senetencePanel.get()) board->ClearSolvingAttempt();
}

std::string Timer::TimeText(double seconds, bool long_format) {
  if (long_format) return createTimeFromSeconds(seconds);
  const long long whole = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
  const std::string text = std::to_string(whole);
  return seconds <= 9 ? "0" + text : text;
}

void Timer::OnDraw(Canvas& canvas) {
  if (game().assets.HasSprite(art)) {
    canvas.DrawSprite(art, 0, x, y);
  } else {
    // A rounded plate with a small clock face at its left.
    const double w = long_format ? kLongW : kShortW, h = long_format ? kLongH : kShortH;
    FillRoundRect(canvas, x - w / 2, y - h / 2, x + w / 2, y + h / 2, h / 2,
                  Color::Rgb(255, 211, 26));
    FillRoundRect(canvas, x - w / 2 + 4, y - h / 2 + 4, x + w / 2 - 4, y + h / 2 - 4, h / 2 - 4,
                  Color::Rgb(24, 36, 76));
  }
  TextStyle text = TextStyle::Centred(kFontText);
  text.color = kTextColour;
  text.xscale = text.yscale = TextScale();
  canvas.DrawText(text, TimeText(CurrentTime, long_format), x, y);
}

}  // namespace zel
