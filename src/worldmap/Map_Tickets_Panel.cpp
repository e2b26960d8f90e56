#include "worldmap/Map_Tickets_Panel.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
// One frame of the mark's ease: 15 % of the way left, at least 0.1, never past the goal.
double EaseToward(double value, double goal) {
  double gap = goal - value;
  double step = std::max(std::abs(gap) * 0.15, 0.1);
  if (step >= std::abs(gap)) return goal;
  return value + (gap > 0 ? step : -step);
}
}  // namespace

void Map_Tickets_Panel::OnCreate() {
  sprite = "spr_tickets_panel";
  depth = 1010;
  SyncCount();
}

void Map_Tickets_Panel::FixOnScreen() { screen_fixed = true; }

void Map_Tickets_Panel::SyncCount() { current_number = game().userPreferences().gameStartCounter; }

void Map_Tickets_Panel::AnimateCountChange() {
  bool up = current_number < game().userPreferences().gameStartCounter;
  bump_up = up;
  bump_down = !up;
}

void Map_Tickets_Panel::OnStep() {
  if (!bump_up && !bump_down && current_number != game().userPreferences().gameStartCounter)
    AnimateCountChange();
  if (bump_up || bump_down) {
    double goal = bump_up ? -kBumpHeight : kBumpHeight;
    mark_offset_y = EaseToward(mark_offset_y, goal);
    if (mark_offset_y == goal) {
      SyncCount();
      bump_up = bump_down = false;
    }
    return;
  }
  if (mark_offset_y != 0) mark_offset_y = EaseToward(mark_offset_y, 0);
}

void Map_Tickets_Panel::OnDraw(Canvas& canvas) {
  double top = screen_fixed ? scene().view().y : 0;
  double py = y + top;
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, py, xscale, yscale, 0, Color::White(), alpha);
  } else {
    canvas.FillRect(x - 70, py - 42, x + 110, py + 42, Color::Rgb(255, 250, 236), alpha);
    canvas.OutlineRect(x - 70, py - 42, x + 110, py + 42, 4, Color::Rgb(46, 56, 92), alpha);
    canvas.FillCircle(x - 34, py, 26, Color::Rgb(255, 190, 40), alpha);
  }
  if (game().assets.HasSprite("spr_infinity_mark")) {
    canvas.DrawSprite("spr_infinity_mark", 0, x + kMarkX, py + mark_offset_y, 1, 1, 0,
                      Color::White(), alpha);
  } else {
    TextStyle style;
    style.font = kFontTitle;
    style.halign = HAlign::Left;
    style.valign = VAlign::Middle;
    style.color = Color::Rgb(46, 56, 92);
    style.alpha = alpha;
    canvas.DrawText(style, "\xE2\x88\x9E", x + kMarkX, py + mark_offset_y);
  }
}

}  // namespace zel
