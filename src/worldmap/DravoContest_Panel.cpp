/*
 * Shows a full-screen contest offer that fades in, waits for one of its two buttons and fades out.
 * The panel creates both buttons and keeps handles to them, so fading, disabling and destroying
 * the panel carry over to them. A click finds the panel in the scene and calls Close, which only
 * starts the fade; OnStep destroys the panel at the end of it. coverCurrentAlpha drives both
 * fades: at 1 the panel is invisible, at 0 it is fully shown.
 */
#include "worldmap/DravoContest_Panel.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Links.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
constexpr double kRefuseX = 160;
constexpr double kButtonsAboveBottom = 35;
}  // namespace

// Tablets take 0.7 whatever their shape. Otherwise the ratio of width to height decides: 1080 x
// 1920 gives 0.5625 and stays at 1, while 1080 x 1620 gives 0.667 and takes 0.8. The height test
// avoids a division by zero.
double DravoContest_Panel::ScaleFor(int is_tablet, int display_w, int display_h) {
  if (is_tablet) return 0.7;
  if (display_h > 0 && static_cast<double>(display_w) / display_h > 0.6) return 0.8;
  return 1;
}

void DravoContest_Panel::OnCreate() {
  depth = kDepth;
  scale = ScaleFor(globals().IsTablet, globals().DisplayWidth, globals().DisplayHeight);
  CreateButtons();
  SyncAlpha();
}

void DravoContest_Panel::CreateButtons() {
  const View& v = scene().view();
  const double y = v.h - kButtonsAboveBottom * scale;
  const SpriteInfo* art = game().assets.Sprite("spr_contest_accept");
  auto* refuse = scene().CreateAt<DravoContest_Refuse>(kRefuseX, y);
  auto* accept = scene().CreateAt<DravoContest_Accept>(v.w - (art ? art->origin_x : 0), y);
  for (DravoContestButton* b :
       {static_cast<DravoContestButton*>(refuse), static_cast<DravoContestButton*>(accept)}) {
    b->xscale = b->yscale = scale;
    b->alpha = 0;
  }
  refuse_ = refuse;
  accept_ = accept;
}

void DravoContest_Panel::Close() {
  // A click during the fade-in lets it finish first, because OnStep looks at the appear flag
  // before this one. Both buttons go inactive at once, so neither can be clicked during the
  // fade-out.
  playDisappearAnimation = 1;
  for (const Handle<Object>& h : {accept_, refuse_})
    if (auto* b = dynamic_cast<DravoContestButton*>(h.get())) b->isActive = 0;
}

void DravoContest_Panel::SyncAlpha() {
  alpha = 1 - coverCurrentAlpha;
  for (const Handle<Object>& h : {accept_, refuse_})
    if (Object* b = h.get()) b->alpha = alpha;
}

void DravoContest_Panel::OnStep() {
  const double dt = delta_time_sec(game());
  if (playAppearAnimation) {
    coverCurrentAlpha = std::max(coverCurrentAlpha - AppearAnimationSpeed * dt, 0.0);
    SyncAlpha();
    if (coverCurrentAlpha <= 0) playAppearAnimation = 0;
  } else if (playDisappearAnimation) {
    coverCurrentAlpha = std::min(coverCurrentAlpha + DisappearAnimationSpeed * dt, 1.0);
    SyncAlpha();
    if (coverCurrentAlpha >= 1) Destroy();
  }
}

void DravoContest_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), 0.7 * alpha);
  canvas.DrawSprite("spr_contest_top", 0, v.w / 2, v.y, 1, 1, 0, Color::White(), alpha);
  canvas.DrawSprite("spr_contest_middle", 0, v.w / 2, v.y + v.h / 2, 1, 1, 0, Color::White(),
                    alpha);
  // The bottom art moves down as the buttons shrink: at scale 0.8 it is drawn 700 * 0.2 = 140
  // units below the view's lower edge.
  canvas.DrawSprite("spr_contest_bottom", 0, v.w / 2, v.y + v.h + 700 * (1 - scale), 1, 1, 0,
                    Color::White(), alpha);
}

void DravoContest_Panel::OnDestroy() {
  for (const Handle<Object>& h : {accept_, refuse_})
    if (Object* b = h.get()) b->Destroy();
}

void DravoContestButton::OnCreate() {
  depth = DravoContest_Panel::kDepth + 1;
  ui_VectorButton::OnCreate();
}

void DravoContest_Accept::OnCreate() {
  sprite = "spr_contest_accept";
  pressedImage = "spr_contest_accept_pressed";
  DravoContestButton::OnCreate();
}

void DravoContest_Accept::OnClick() {
  if (!isActive) return;
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<DravoContest_Panel>()) panel->Close();
  OpenGameLink(game(), globals().DravoContestUrl);
}

void DravoContest_Refuse::OnCreate() {
  sprite = "spr_contest_refuse";
  pressedImage = "spr_contest_refuse_pressed";
  DravoContestButton::OnCreate();
}

void DravoContest_Refuse::OnClick() {
  if (!isActive) return;
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<DravoContest_Panel>()) panel->Close();
}

}  // namespace zel
