/*
 * Prepares and draws one row of the ranking list. PrepareTexts turns the ranking fields into the
 * strings and scales that OnDraw reads, so it has to run once the fields are filled and again
 * after they change. A row starts at alpha 0 and draws nothing until its alpha is raised.
 */
#include "online/OnRankingObject.h"

#include <nlohmann/json.hpp>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/Utilities.h"

namespace zel {

namespace {
constexpr Color kInk = Color::Rgb(32, 70, 154);
constexpr Color kBand = Color::Rgb(231, 248, 252);
constexpr double kPlaceX = 70, kPortraitX = 180, kTextX = 250;  // from the row's left edge
// The portrait fits the row with its frame.
constexpr double kPortraitRadius = 45;
}  // namespace

void OnRankingObject::OnCreate() {
  screen_fixed = false;  // the grid places rows in scene coordinates
  depth = 870'010;
  alpha = 0;
  // x is the row's middle and y its top edge: a row_width of 900 gives a box from -450 to 450 and
  // from 0 to 110.
  SetHitBox(-row_width / 2, 0, row_width / 2, kHeight);
}

void OnRankingObject::OnDestroy() {
  disc_.Release(engine());
}

void OnRankingObject::PrepareTexts() {
  Game& g = game();
  portrait_ = GetAvatar(g, rankingGender, Record(rankingAvatar));
  // The name is replaced before it is measured, so the scale fits the text that is drawn.
  rankingName = StringUpperPolishCharacters(rankingName);
  money_ = format_money(g, rankingScore);
  place_ = std::to_string(rankingId);
  // Half of a 900 wide row is 450, so a name starting at 250 ends by 700.
  name_scale_ = BestFitSingleLine(g, rankingName, kFontText, row_width / 2, 1, 0.92);
  money_scale_ = BestFitSingleLine(g, money_, kFontText, row_width / 2, 1, 0.71);
  place_scale_ = BestFitSingleLine(g, place_, kFontTitle, 100, 1, 0.92);
}

void OnRankingObject::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const View& v = scene().view();
  // Of the window's values only clip_top counts from the view's top. The clip stays set on the
  // canvas, so any path from here on must reach ClearClip.
  canvas.SetClip(clip_left, v.y + clip_top, clip_w, clip_h);
  const double left = x - row_width / 2, mid = y + kHeight / 2;
  // The highlight replaces the band; among the other rows, odd places are banded and even ones are
  // left plain.
  if (currentUser == 1)
    canvas.DrawSprite("spr_ranking_highlight", 0, x, y, 1, 1, 0, Color::White(), alpha);
  else if (rankingId % 2 == 1)
    canvas.FillRect(left, y, left + row_width, y + kHeight, kBand, alpha);
  // Places 1 to 3 show a medal instead of a number, with place_ completing the sprite name: place
  // 2 draws spr_medal_2.
  if (rankingId >= 1 && rankingId <= 3) {
    canvas.DrawSprite("spr_medal_" + place_, 0, left + kPlaceX, mid, 1, 1, 0, Color::White(),
                      alpha);
  } else {
    TextStyle s = TextStyle::Centred(kFontTitle);
    s.color = kInk;
    s.alpha = alpha;
    s.xscale = s.yscale = place_scale_;
    canvas.DrawText(s, place_, left + kPlaceX, mid);
  }
  canvas.DrawSprite("spr_ranking_portrait_bg", 0, left + kPortraitX, mid, 1, 1, 0, Color::White(),
                    alpha);
  // Drawn between background and frame, so the frame lies over the disc.
  disc_.Draw(canvas, game().assets, portrait_, left + kPortraitX, mid, kPortraitRadius, alpha);
  canvas.DrawSprite(currentUser == 1 ? "spr_ranking_frame_own" : "spr_ranking_frame", 0,
                    left + kPortraitX, mid, 1, 1, 0, Color::White(), alpha);
  TextStyle s;
  s.font = kFontText;
  s.halign = HAlign::Left;
  s.valign = VAlign::Middle;
  s.color = kInk;
  s.alpha = alpha;
  s.xscale = s.yscale = name_scale_;
  canvas.DrawText(s, rankingName, left + kTextX, mid - 20);
  s.xscale = s.yscale = money_scale_;
  canvas.DrawText(s, money_, left + kTextX, mid + 24);
  canvas.ClearClip();
}

}  // namespace zel
