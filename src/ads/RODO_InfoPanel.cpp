/*
 * Draws the consent screen and runs its scrolling text. The panel fades in, creates its parts as
 * separate scene objects and, on closing, passes the fade on to them through their handles. Text
 * window and thumb drive each other: dragging the text moves the thumb to the same share of its
 * travel, and dragging the thumb sets the text offset by share. Heights are kept relative to the
 * view top, and drawing adds the view's y.
 */
#include "ads/RODO_InfoPanel.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
constexpr double kFadeSpeed = 4;
constexpr double kPanelH = 1600;
constexpr Color kVeil = Color::Rgb(16, 30, 72);
}  // namespace

void RODO_InfoPanel::OnCreate() {
  depth = ConsentPart::kDepth - 1;
  screen_fixed = true;
  sprite = "spr_rodo_panel";
  alpha = 0;
  x = scene().view().w / 2;
  centre_y = scene().view().h / 2;
  y = centre_y;
  CreateConsentParts();
}

void RODO_InfoPanel::CreateConsentParts() {
  const double top = centre_y - kPanelH / 2;
  // The field's hit box is centred on its position, so half the window height, 268.5, is added to
  // put the window's top edge 270 below the panel's.
  text_field = scene().CreateAt<RODO_InfoPanelTextField>(x - 20, top + 270 + 537.0 / 2);
  agreement_panel = scene().CreateAt<RODO_InfoPanel_AgreementPanel>(x, top + 900);
}

// Thumb and buttons are reached through the parts that hold their handles; one left out here would
// stay on screen after the panel has gone. A handle that yields nothing is passed over.
void RODO_InfoPanel::FadeOutAndClose() {
  closing = true;
  if (auto* f = text_field.get()) {
    if (auto* bar = dynamic_cast<ConsentPart*>(f->scroll_bar.get())) bar->FadeOutAndClose();
    f->FadeOutAndClose();
  }
  if (auto* a = agreement_panel.get()) {
    for (const Handle<Object>& b : {a->agree_button, a->disagree_button})
      if (auto* part = dynamic_cast<ConsentPart*>(b.get())) part->FadeOutAndClose();
    a->FadeOutAndClose();
  }
}

void RODO_InfoPanel::OnStep() {
  const double dt = delta_time_sec(game());
  if (closing) {
    alpha = std::max(0.0, alpha - kFadeSpeed * dt);
    if (alpha <= 0) Destroy();
  } else {
    alpha = std::min(1.0, alpha + kFadeSpeed * dt);
  }
}

void RODO_InfoPanel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, kVeil, kVeilAlpha * alpha);
  const double cy = v.y + centre_y, top = cy - kPanelH / 2;
  canvas.DrawSprite(sprite, 0, x, cy, 1, 1, 0, Color::White(), alpha);
  canvas.DrawSprite("spr_rodo_logo", 0, x - 370, top + 130, 1, 1, 0, Color::White(), alpha);
  canvas.DrawSprite("spr_rodo_separator", 0, x, top + 235, 1, 1, 0, Color::White(), alpha);
  TextStyle style;
  style.font = kFontText;
  style.valign = VAlign::Middle;
  style.alpha = alpha;
  const std::string c1 = GetString(game(), "RODO_InfoPanel_CaptionText_1");
  const std::string c2 = GetString(game(), "RODO_InfoPanel_CaptionText_2");
  const double left = x - 280, width = 660;
  style.xscale = style.yscale = BestFitSingleLine(game(), c1, kFontText, width, 1, 0.9);
  canvas.DrawText(style, c1, left, top + 100);
  style.font = kFontSmall;
  style.xscale = style.yscale = BestFitSingleLine(game(), c2, kFontSmall, width, 1, 1.08);
  canvas.DrawText(style, c2, left, top + 165);
}

// --- the explanation text ---

void RODO_InfoPanelTextField::OnCreate() {
  ConsentPart::OnCreate();
  SetHitBox(-kWindowW / 2, -kWindowH / 2, kWindowW / 2, kWindowH / 2);
  text = GetString(game(), "RODO_InfoPanel_MainText");
  TextStyle style;
  style.font = kFontSmall;
  style.wrap_width = kWrap;
  style.line_spacing = kLineGap;
  double w = 0, h = 0;
  if (Canvas* c = game().engine.canvas()) c->MeasureText(style, text, w, h);
  // Measured with the same font, wrap and line gap as OnDraw uses, or the scroll range would not
  // fit the drawn text. Text shorter than the window, or no canvas to measure with, gives a
  // negative value, which the scroll methods treat as nothing to scroll.
  textScrollMaximum = h - kWindowH;
  CreateScrollBar();
}

void RODO_InfoPanelTextField::CreateScrollBar() {
  auto* bar =
      scene().CreateAt<RODO_InfoPanel_ScrollBar>(x + kWindowW / 2 + 40, y - kWindowH / 2 + 45);
  bar->field = this;
  scroll_bar = bar;
}

void RODO_InfoPanelTextField::Scroll(double by) {
  if (textScrollMaximum <= 0) {
    textScroll = 0;
    return;
  }
  textScroll = std::clamp(textScroll - by, 0.0, textScrollMaximum);
  if (auto* bar = dynamic_cast<RODO_InfoPanel_ScrollBar*>(scroll_bar.get())) {
    bar->scrollPercentage = textScroll / textScrollMaximum;
    bar->MoveToScrollPosition(bar->scrollPercentage);
  }
}

void RODO_InfoPanelTextField::ScrollToBarPosition(double share) {
  // The thumb is the caller and has already moved, so it is not moved again from here.
  textScroll = textScrollMaximum > 0 ? share * textScrollMaximum : 0;
}

void RODO_InfoPanelTextField::OnPress(double, double py) {
  dragging = true;
  automaticScrolling = false;
  last_y = py;
}

void RODO_InfoPanelTextField::OnGlobalMove(double, double py) {
  if (!dragging) return;
  const double move = py - last_y;
  last_y = py;
  Scroll(move);
  // A last event without movement keeps the earlier speed, so it does not cancel the flick.
  if (move != 0) lastScrollSpeed = move;
}

void RODO_InfoPanelTextField::OnGlobalRelease(double, double) {
  if (!dragging) return;
  dragging = false;
  automaticScrolling = true;
}

void RODO_InfoPanelTextField::OnStep() {
  ConsentPart::OnStep();
  if (!automaticScrolling || dragging) return;
  Scroll(lastScrollSpeed);
  // Each step keeps 90% of the speed: a flick of 20 adds 20, 18, 16.2 and so on, close to 200 in
  // all, and ends after some 73 steps.
  lastScrollSpeed *= 0.9;
  if (std::abs(lastScrollSpeed) < 0.01) automaticScrolling = false;
}

void RODO_InfoPanelTextField::OnDraw(Canvas& canvas) {
  const double top = y + scene().view().y - kWindowH / 2;
  const double left = x - kWindowW / 2;
  canvas.SetClip(left, top, kWindowW, kWindowH);
  TextStyle style;
  style.font = kFontSmall;
  style.wrap_width = kWrap;
  style.line_spacing = kLineGap;
  style.alpha = alpha;
  canvas.DrawText(style, text, left + (kWindowW - kWrap) / 2, top - textScroll);
  canvas.ClearClip();
}

// --- the thumb ---

void RODO_InfoPanel_ScrollBar::OnCreate() {
  ConsentPart::OnCreate();
  sprite = "spr_rodo_thumb";
  start_y = y;
}

void RODO_InfoPanel_ScrollBar::MoveToScrollPosition(double share) {
  currentScroll = share * maximumScroll;
  y = start_y + currentScroll;
}

void RODO_InfoPanel_ScrollBar::OnPress(double, double py) {
  dragging = true;
  last_y = py;
  // A glide still running would pull the thumb from under the finger through Scroll.
  if (auto* f = field.get()) f->automaticScrolling = false;
}

void RODO_InfoPanel_ScrollBar::OnGlobalMove(double, double py) {
  if (!dragging) return;
  currentScroll = std::clamp(currentScroll + (py - last_y), 0.0, maximumScroll);
  // Follows the finger even past the ends of the travel, so the thumb reverses as soon as the
  // finger turns back.
  last_y = py;
  y = start_y + currentScroll;
  scrollPercentage = currentScroll / maximumScroll;
  if (auto* f = field.get()) f->ScrollToBarPosition(scrollPercentage);
}

void RODO_InfoPanel_ScrollBar::OnGlobalRelease(double, double) {
  dragging = false;
}

void RODO_InfoPanel_ScrollBar::OnDraw(Canvas& canvas) {
  ConsentPart::OnDraw(canvas);
}

}  // namespace zel
