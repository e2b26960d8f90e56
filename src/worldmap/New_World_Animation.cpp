/*
 * Runs the opening of a world as a row of steps kept in phase. OnStep raises the title's alpha, a
 * timer holds the title, OnStep then moves current_transition, and a second timer destroys the
 * object. OnDraw derives the cloud edges, the cover and the texts from these fields and changes
 * none of them. The white cover fades on its own flag, across the phase changes.
 */
#include "worldmap/New_World_Animation.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

namespace {
enum Timer { kPart = 0, kEnd = 1 };
constexpr double kTitleHold = 0.5;  // seconds between the title and the parting
constexpr int kEndFrames = 5;
constexpr double kCoverFadeSpeed = 0.5;  // per second
const Color kCloudFill = Color::Rgb(243, 248, 241);
const char* kCloudArt = "spr_new_world_cloud";
}  // namespace

void New_World_Animation::OnCreate() {
  depth = 900'000;  // over the map and its top bar, under the scene covers
  Globals& g = globals();
  g.PlayNewWorldAnimation = 0;
  int world = game().userPreferences().currentWorld;
  world_text = GetString(game(), "world_text") + std::to_string(world);
  if (g.LanguageCode == "pl") region_name = loadRegionName(game(), world);
  double v = scene().view().h;
  // The upper edge starts at 0.32 of the view height and ends at 0.32 - 0.6 = -0.28, the lower one
  // at 0.68 + 0.6 = 1.28, so the art has 0.28 of the height to clear the view. At 0.5 per second
  // this takes 1.2 s.
  max_transition = 0.6 * v;
  move_speed = 0.5 * v;
  if (world != 1) PlaySound(game(), "NewWorldSound", 0);
}

void New_World_Animation::OnStep() {
  double dt = delta_time_sec(game());
  if (phase == Phase::TextFadingIn) {
    text_alpha = std::min(text_alpha + text_speed * dt, 1.0);
    if (text_alpha >= 1) {
      phase = Phase::TitleShown;
      cover_fading = true;
      SetTimer(kPart, SecondsToFrames(kTitleHold));
    }
  }
  // A full fade takes 2 s, longer than the title hold of 0.5 s, so the clouds start to part under
  // a cover still at about 0.75.
  if (cover_fading) base_alpha = std::max(base_alpha - kCoverFadeSpeed * dt, 0.0);
  if (phase == Phase::CloudsParting) {
    current_transition = std::min(current_transition + move_speed * dt, max_transition);
    text_alpha = std::max(1 - current_transition / max_transition, 0.0);
    if (current_transition >= max_transition) {
      phase = Phase::Ending;
      SetTimer(kEnd, kEndFrames);
    }
  }
}

void New_World_Animation::OnTimer(int n) {
  if (n == kPart) phase = Phase::CloudsParting;
  if (n == kEnd) Destroy();
}

void New_World_Animation::DrawCloud(Canvas& canvas, double edge, bool upper) {
  const View& v = scene().view();
  double cx = v.x + v.w / 2;
  if (upper)
    canvas.FillRect(v.x, v.y, v.x + v.w, edge, kCloudFill);
  else
    canvas.FillRect(v.x, edge, v.x + v.w, v.y + v.h + 10, kCloudFill);
  if (game().assets.HasSprite(kCloudArt)) {
    // The art hangs from its top edge; the lower bank is the same art turned over.
    canvas.DrawSprite(kCloudArt, 0, cx, edge, 1, 1, upper ? 0 : 180);
    return;
  }
  // Puffs along the bank's edge while the art is missing.
  double dir = upper ? 1 : -1;
  // Nine puffs span the view, each with a radius between 45 and 95. The grey circle sits 10 into
  // the gap and the bank's circle is 6 smaller, which leaves a grey rim up to 16 wide on the open
  // side.
  for (int i = 0; i <= 8; ++i) {
    double px = v.x + v.w * i / 8.0;
    double r = 70 + 25 * std::sin(i * 1.7 + (upper ? 0 : 1));
    canvas.FillCircle(px, edge + dir * 10, r, Color::Rgb(214, 226, 236));
    canvas.FillCircle(px, edge, r - 6, kCloudFill);
  }
}

void New_World_Animation::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  double upper = v.y + 0.32 * v.h - current_transition;
  double lower = v.y + 0.68 * v.h + current_transition;
  DrawCloud(canvas, upper, true);
  DrawCloud(canvas, lower, false);
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::White(), base_alpha);
  TextStyle title = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  title.color = Color::Rgb(46, 74, 122);
  title.alpha = text_alpha;
  title.xscale = title.yscale = 0.92;
  double mid = v.y + v.h / 2;
  canvas.DrawText(title, world_text, v.x + v.w / 2, mid - 30);
  if (!region_name.empty()) {
    TextStyle region = title;
    region.font = kFontTitle;
    region.color = Color::Rgb(255, 133, 0);
    region.valign = VAlign::Top;
    region.xscale = region.yscale = 0.94;
    canvas.DrawText(region, region_name, v.x + v.w / 2, mid + 26);
  }
}

}  // namespace zel
