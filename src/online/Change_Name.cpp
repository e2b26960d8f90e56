/*
 * Builds and runs the nick dialog. OnCreate makes the four controls as separate scene objects held
 * by weak handles, OnStep fades the group in or out, and OnDraw paints the dimmed screen, panel,
 * title and error strip. The dialog's alpha is the state they share: it is copied to the controls,
 * and FullyShown, which gates closing and submitting, depends on it. FadeOut starts the way out,
 * and the step that reaches zero destroys the controls and then the dialog.
 */
#include "online/Change_Name.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "online/Change_Name_CloseButtons.h"
#include "online/Change_Name_Ok.h"
#include "online/Change_Name_Text_Box.h"

namespace zel {

namespace {
constexpr const char* kPanelSprite = "spr_nick_panel";
constexpr const char* kStripSprite = "spr_nick_error_strip";
constexpr double kStripTextMaxScale = 0.6;
}  // namespace

Change_Name* Change_Name::Open(Game& game, SignInCallback callback) {
  Scene& scene = game.engine.scene();
  const View& v = scene.view();
  // Centred across the view at y 0; OnDraw adds the view's top itself. The callback can be handed
  // over only after this call, since OK is made in OnCreate.
  auto* dialog = scene.CreateAt<Change_Name>(v.x + v.w / 2, 0);
  if (Change_Name_Ok* ok = dialog->ok_button()) ok->callback = callback;
  return dialog;
}

Change_Name_Back_Button* Change_Name::back_button() const {
  return back_button_.get();
}
Change_Name_Text_Box* Change_Name::text_box() const {
  return text_box_.get();
}
Change_Name_Cancel* Change_Name::cancel_button() const {
  return cancel_button_.get();
}
Change_Name_Ok* Change_Name::ok_button() const {
  return ok_button_.get();
}

void Change_Name::OnCreate() {
  screen_fixed = true;
  depth = kDepth;
  alpha = 0;
  const View& v = scene().view();
  // The box is relative to x, so the view's left edge becomes v.x - x. With a view from 0 to 720
  // and x at 360 it runs from -360 to 360 and covers the whole width.
  SetHitBox(v.x - x, 0, v.x + v.w - x, v.h);
  const double top = PanelTop(), left = PanelLeft();
  // The arrow sits in the panel's rounded top-left corner, clear of the title beside it.
  back_button_ =
      scene().CreateAt<Change_Name_Back_Button>(left + kCornerCentre, top + kCornerCentre, this);
  text_box_ = scene().CreateAt<Change_Name_Text_Box>(x, top + kBoxBelow, this);
  // The layout constants give left and top edges, so half a button is added to reach its centre.
  // Cancel spans 30 to 280 and OK 300 to 550 of the 580 wide panel.
  cancel_button_ = scene().CreateAt<Change_Name_Cancel>(left + kCancelLeft + kButtonW / 2,
                                                        top + kButtonsBelow + kButtonH / 2, this);
  ok_button_ = scene().CreateAt<Change_Name_Ok>(left + kOkLeft + kButtonW / 2,
                                                top + kButtonsBelow + kButtonH / 2, this);
  // OK starts by what the box starts with.
  if (Change_Name_Text_Box* box = text_box_.get()) box->ValidateLength();
  // The controls take the dialog's zero alpha at once, so none shows before the fade-in begins.
  ShareAlpha();
}

// fading_in must be cleared as well, because OnStep tests it first. The fade goes on from the
// present alpha.
void Change_Name::FadeOut() {
  fading_in = false;
  fading_out = true;
}

void Change_Name::OnStep() {
  // At 2 alpha per second a full fade takes half a second's worth of frames.
  const double step = kFadeSpeed / kFrameRate;
  if (fading_in) {
    alpha = std::min(1.0, alpha + step);
    if (alpha >= 1) fading_in = false;
  } else if (fading_out) {
    alpha = std::max(0.0, alpha - step);
    if (alpha <= 0) {
      // The controls are objects of their own, so they are destroyed along with the dialog; the
      // return keeps ShareAlpha from running afterwards.
      RemoveChildren();
      Destroy();
      return;
    }
  }
  ShareAlpha();
}

void Change_Name::ShareAlpha() {
  for (Object* o : std::initializer_list<Object*>{back_button_.get(), text_box_.get(),
                                                  cancel_button_.get(), ok_button_.get()})
    if (o) o->alpha = alpha;
}

void Change_Name::RemoveChildren() {
  for (Object* o : std::initializer_list<Object*>{back_button_.get(), text_box_.get(),
                                                  cancel_button_.get(), ok_button_.get()})
    if (o) o->Destroy();
}

std::string Change_Name::TitleText() const {
  return GetString(game(), "nick_change_popup");
}

TextStyle Change_Name::TitleStyle() const {
  const std::string font = get_fnt_Lato_Heavy_90px(game());
  return TextStyle::Centred(
      font, BestFitSingleLine(game(), TitleText(), font, kTitleWidth, 1, kTitleMaxScale));
}

void Change_Name::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), kDimAlpha * alpha);
  // The panel's top lies 50 + 90 + 50 = 190 below the view's top, which leaves room for the strip
  // above it.
  const double top = v.y + PanelTop();
  canvas.DrawSprite(kPanelSprite, 0, x, top + kPanelH / 2, 1, 1, 0, Color::White(), alpha);

  TextStyle title = TitleStyle();
  title.alpha = alpha;
  canvas.DrawText(title, TitleText(), x, top + kTitleBelow);

  if (error1 == 1 || error2 == 1) {
    const double cy = v.y + kStripTop + kStripH / 2;
    canvas.DrawSprite(kStripSprite, 0, x, cy, 1, 1, 0, Color::White(), alpha);
    // The rejected word wins when both are set.
    const std::string text =
        GetString(game(), error1 == 1 ? "nick_change_bad_word" : "nick_change_exist");
    TextStyle s = TextStyle::Centred(kFontTitle);
    s.alpha = alpha;
    // Long translations shrink to 690 wide, 5 clear of the strip at each end, and short ones stop
    // at 0.6.
    s.xscale = s.yscale =
        BestFitSingleLine(game(), text, s.font, kStripW - 10, 1, kStripTextMaxScale);
    canvas.DrawText(s, text, x, cy);
  }
}

}  // namespace zel
