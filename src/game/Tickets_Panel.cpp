/*
 * Draws the ticket panel and moves its mark when the stored count changes. AnimateCountChange
 * picks a direction, OnStep eases the mark to the peak, takes over the stored count there and
 * eases it back to rest. The count held here serves just to tell growth from loss, so the stored
 * count must be changed before the animation is asked for.
 */
#include "game/Tickets_Panel.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/UserPreferences.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

namespace {
constexpr Color kPlate = Color::Rgb(23, 53, 122);
constexpr Color kPlateEdge = Color::Rgb(17, 39, 96);
constexpr Color kTicket = Color::Rgb(232, 56, 95);
constexpr Color kMark = Color::Rgb(255, 255, 255);
}  // namespace

double EaseTicketMark(double value, double goal) {
  const double gap = goal - value;
  const double step =
      std::max(std::abs(gap) * Tickets_Panel::kEaseShare, Tickets_Panel::kEaseMinStep);
  if (step >= std::abs(gap)) return goal;
  return value + (gap > 0 ? step : -step);
}

void Tickets_Panel::OnCreate() {
  sprite = kSprite;
  depth = GameRoomDepth::Buttons;
  SyncCount();
}

// A scene 720 wide gives about 0.67; a width of 0 gives 1, so the panel does not vanish.
double Tickets_Panel::art_scale() const {
  const double w = scene().width();
  return w > 0 ? w / kArtSceneWidth : 1;
}

void Tickets_Panel::FixOnScreen() {
  screen_fixed = true;
  fixed_on_screen = true;
  // The current y is taken as the distance below the view's top, and drawing adds the view's y: 60
  // in a view scrolled to 300 is drawn at 360.
  screen_y = y;
}

void Tickets_Panel::SyncCount() {
  current_number = game().userPreferences().gameStartCounter;
}

void Tickets_Panel::AnimateCountChange() {
  const bool up = current_number < game().userPreferences().gameStartCounter;
  bump_up = up;
  bump_down = !up;
}

void Tickets_Panel::OnStep() {
  if (bump_up || bump_down) {
    // Negative is up on the screen.
    const double goal = bump_up ? -kBumpHeight : kBumpHeight;
    mark_offset_y = EaseTicketMark(mark_offset_y, goal);
    if (mark_offset_y == goal) {
      SyncCount();
      bump_up = bump_down = false;
    }
    // The way back starts on the next frame.
    return;
  }
  if (mark_offset_y != 0) mark_offset_y = EaseTicketMark(mark_offset_y, 0);
}

void Tickets_Panel::OnDraw(Canvas& canvas) {
  const double s = art_scale();
  const double py = fixed_on_screen ? screen_y + scene().view().y : y;
  auto& assets = game().assets;
  if (assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, py, xscale * s, yscale * s, 0, Color::White(), alpha);
  } else {
    canvas.FillRect(x - 70 * s, py - 42 * s, x + 110 * s, py + 42 * s, kPlateEdge, alpha);
    canvas.FillRect(x - 66 * s, py - 38 * s, x + 106 * s, py + 38 * s, kPlate, alpha);
    canvas.FillCircle(x - 30 * s, py, 26 * s, kTicket, alpha);
  }
  const double mx = x + mark_offset_x * s, my = py + mark_offset_y * s;
  if (assets.HasSprite(kMarkSprite)) {
    canvas.DrawSprite(kMarkSprite, 0, mx, my, s, s, 0, Color::White(), alpha);
    return;
  }
  TextStyle style;
  style.font = kFontTitle;
  style.halign = HAlign::Left;
  style.valign = VAlign::Middle;
  style.color = kMark;
  style.alpha = alpha;
  style.xscale = style.yscale = s;
  canvas.DrawText(style, "\xE2\x88\x9E", mx, my);  // the infinity mark
}

}  // namespace zel
