/*
 * Shows a notice over the scene and runs its fade. Show sets the texts and starts the fade-in;
 * OnStep then moves the fade, copies it to the button and, once it reaches 1, lets the button take
 * presses. The button's Confirm calls FadeOut, and when the fade is back at 0 OnStep destroys both
 * objects. Show and FadeOut each set one fading flag and clear the other, so the fade has one
 * direction at a time.
 */
#include "online/NoNetworkPopUp.h"

#include <algorithm>

#include "core/Language.h"
#include "engine/Canvas.h"
#include "online/NoNetworkPopUpButton.h"

namespace zel {

namespace {
constexpr const char* kPanelSprite = "spr_network_popup";
constexpr const char* kIconSprite = "spr_network_popup_icon";
constexpr double kPanelW = 620, kPanelH = 440;
}  // namespace

NoNetworkPopUp* NoNetworkPopUp::CreateInView(Game& game) {
  Scene& scene = game.engine.scene();
  const View& v = scene.view();
  // Screen-fixed: y is the distance from the view top.
  return scene.CreateAt<NoNetworkPopUp>(v.x + v.w / 2, v.h / 2);
}

void NoNetworkPopUp::OnCreate() {
  screen_fixed = true;
  depth = kDepth;
  CreateOkButton();
}

NoNetworkPopUpButton* NoNetworkPopUp::button() const {
  return button_.get();
}

void NoNetworkPopUp::CreateOkButton() {
  // The button is screen-fixed as well, so this y is also a distance from the view's top.
  button_ = scene().CreateAt<NoNetworkPopUpButton>(x, y + kButtonBelow, this);
}

void NoNetworkPopUp::Show(NetworkPopupKind kind, const std::string& key) {
  // The button's Confirm reads this number back to choose what to leave.
  textType = static_cast<int>(kind);
  line1 = GetString(game(), key + "_1");
  line2 = GetString(game(), key + "_2");
  fading_in = true;
  fading_out = false;
}

void NoNetworkPopUp::FadeOut() {
  fading_in = false;
  fading_out = true;
}

void NoNetworkPopUp::OnStep() {
  NoNetworkPopUpButton* b = button_.get();
  if (fading_in) {
    // From 0, sixteen steps of 0.06 give 0.96 and the seventeenth is cut to exactly 1, which ends
    // the fade-in.
    fade = std::min(1.0, fade + kFadeStep);
    if (b) b->fade = fade;
    if (fade >= 1) {
      fading_in = false;
      if (b) b->takes_presses = 1;
    }
  } else if (fading_out) {
    fade = std::max(0.0, fade - kFadeStep);
    if (b) b->fade = fade;
    if (fade <= 0) {
      // The button is an object of its own, so it has to go together with the popup.
      if (b) b->Destroy();
      Destroy();
    }
  }
}

double NoNetworkPopUp::LineScale() {
  const std::string font = get_fnt_Lato_Heavy_90px(game());
  // The smaller of the two fits serves both lines, so they are drawn at one size and neither
  // outgrows kLineWidth.
  return std::min(BestFitSingleLine(game(), line1, font, kLineWidth, 1, kLineMaxScale),
                  BestFitSingleLine(game(), line2, font, kLineWidth, 1, kLineMaxScale));
}

void NoNetworkPopUp::OnDraw(Canvas& canvas) {
  if (fade <= 0) return;
  const View& v = scene().view();
  // x already includes the view's left edge from CreateInView, so only y needs the view's offset.
  const double cx = x, cy = v.y + y;
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), 0.8 * fade);
  if (game().assets.Sprite(kPanelSprite)) {
    canvas.DrawSprite(kPanelSprite, 0, cx, cy, 1, 1, 0, Color::White(), fade);
  } else {
    // A rounded panel: two crossed rectangles and four corner discs.
    const double r = 40, l = cx - kPanelW / 2, t = cy - kPanelH / 2;
    const Color panel = Color::Rgb(38, 70, 120);
    canvas.FillRect(l + r, t, l + kPanelW - r, t + kPanelH, panel, fade);
    canvas.FillRect(l, t + r, l + kPanelW, t + kPanelH - r, panel, fade);
    // The disc centres lie one radius inside each corner: cx ± 270 and cy ± 180 for a 620 by 440
    // panel.
    for (double px : {l + r, l + kPanelW - r})
      for (double py : {t + r, t + kPanelH - r}) canvas.FillCircle(px, py, r, panel, fade);
  }
  if (game().assets.Sprite(kIconSprite))
    canvas.DrawSprite(kIconSprite, 0, cx, cy, 1, 1, 0, Color::White(), fade);
  TextStyle style = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  style.color = Color::White();
  style.alpha = fade;
  style.xscale = style.yscale = LineScale();
  canvas.DrawText(style, line1, cx, cy - kLine1Above);
  canvas.DrawText(style, line2, cx, cy - kLine2Above);
}

}  // namespace zel
