/*
 * Runs the room's on-screen keyboards: letter keys, the OK and Cancel buttons, and the base that
 * slides and removes them. Whatever moves with a keyboard is registered through AddPart, while
 * letterPanels holds the letter keys for lookup and fitting. Each frame OnStep moves the parts and
 * sets their keyboardAnimationAlpha, judging progress by the first part. SlideOut locks the parts
 * and reverses the slide, and at its end the keyboard destroys itself and OnDestroy takes the
 * parts along. Both lists hold handles, so a part that has gone is skipped.
 */
#include "game/GameKeyboard.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/services/OnlineClient.h"
#include "engine/Canvas.h"
#include "engine/TextInk.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/KeyboardArt.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SentencePanel.h"

namespace zel {

// --- KeyboardKey ---

void KeyboardKey::OnCreate() {
  depth = GameRoomDepth::Keyboards;
}

namespace {
// An empty handle counts as a keyboard that has left, so its keys and buttons refuse presses too.
bool KeyboardStays(const Handle<GameKeyboard>& keyboard) {
  const GameKeyboard* kb = keyboard.get();
  return kb && !kb->sliding_out();
}
}  // namespace

bool KeyboardKey::TakesPress() const {
  return KeyboardStays(keyboard);
}

bool KeyboardButton::TakesPress() const {
  return KeyboardStays(keyboard);
}

void KeyboardKey::SetSize(double w, double h) {
  key_w = w;
  key_h = h;
  SetHitBox(0, 0, w, h);
}

// Only sets the state: the key keeps its strength until StepDimming finds the glow gone.
void KeyboardKey::MarkUsed() {
  isAvailableToGuess = 0;
  highlight_target = 0;
  isPressed = 0;
  fade_out = true;
}

bool KeyboardKey::NetworkPopupOpen() {
  return game().online().NetworkPopupOpen(game());
}

// From full strength this takes eleven frames, 1 down to 0.45 in steps of 0.05.
bool KeyboardKey::DimStep() {
  alpha = std::max(kUsedAlpha, alpha - kDimStep);
  // Steps of 0.05 land a hair off 0.45.
  if (alpha <= kUsedAlpha + 1e-9) {
    alpha = kUsedAlpha;
    return true;
  }
  return false;
}

void KeyboardKey::StepDimming() {
  // The lock goes first and does not wait for the glow. Both flags are cleared before the keyboard
  // is told, so the end is reported once and no second fade follows.
  if (lock_animation) {
    if (DimStep()) {
      lock_animation = false;
      fade_out = false;
      if (GameKeyboard* kb = keyboard.get()) kb->LockAnimationEnded();
    }
  } else if (fade_out && highlight <= 0) {
    if (DimStep()) fade_out = false;
  }
}

void KeyboardKey::DrawFace(Canvas& canvas, const std::string& art, const std::string& lit_art,
                           double scale, double face_alpha, double lit_alpha) {
  // The lit art is laid over the plain art, and only if that was drawn; otherwise one drawn face
  // takes both strengths.
  if (DrawArtIfAny(game(), canvas, art, x, y, scale, face_alpha)) {
    DrawArtIfAny(game(), canvas, lit_art, x, y, scale, lit_alpha);
    return;
  }
  DrawKeyFace(canvas, x, y, key_w, key_h, kKeyFaceColour, face_alpha, lit_alpha);
}

TextStyle KeyboardKey::LetterStyle() const {
  TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()), letter_scale);
  return text;
}

void KeyboardKey::DrawLetter(Canvas& canvas, double a) {
  if (a <= 0) return;
  TextStyle text = LetterStyle();
  text.alpha = a;
  canvas.DrawText(text, character, letter_x(), letter_y());
}

// --- KeyboardButton ---

void KeyboardButton::OnCreate() {
  depth = GameRoomDepth::Keyboards;
  // Art and size must be settled here, before PlaceOkCancelButtons reads width() and height().
  sprite = Art();
  pressedSprite = PressedArt();
  SwitchableSpriteButton::OnCreate();
  if (const SpriteInfo* info = game().assets.Sprite(sprite)) {
    w_ = info->width;
    h_ = info->height;
  }
  SetHitBox(0, 0, w_, h_);
  label = GetString(game(), LabelId());
  // A button 150 wide leaves 150 - 40 = 110 for its label; one 200 wide would leave 160, so the
  // cap of 145 applies.
  labelScale = BestFitSingleLine(game(), label, kFontText,
                                 std::min(kLabelWidth, w_ - 2 * kLabelInset), 1, 1);
}

bool KeyboardButton::InputAllowed() {
  if (game().online().NetworkPopupOpen(game())) return false;
  return steeringEnabled == 1;
}

void KeyboardButton::OnClick() {
  // A press made before the keyboard locked must not act after it.
  if (steeringEnabled != 1) return;
  Act();
}

// Input and label colour switch at once, while the strength follows in OnStep.
void KeyboardButton::SetReady(bool ready) {
  strength_target = ready ? 1 : KeyboardKey::kUsedAlpha;
  steeringEnabled = ready ? 1 : 0;
  labelColour = ready ? kActiveLabel : kInactiveLabel;
}

// The clamp stops the last step at the target: 0.45 to 1 takes ten frames, the tenth a short one.
void KeyboardButton::OnStep() {
  if (strength < strength_target)
    strength = std::min(strength_target, strength + kStrengthStep);
  else if (strength > strength_target)
    strength = std::max(strength_target, strength - kStrengthStep);
}

void KeyboardButton::OnDraw(Canvas& canvas) {
  // A button at 0.45 whose slide is at 0.5 is drawn at 0.225.
  const double a = strength * keyboardAnimationAlpha;
  if (a <= 0) return;
  if (!DrawArtIfAny(game(), canvas, sprite, x, y, 1, a)) {
    const Color face = isPressed ? MixColour(Face(), Color::Black(), 0.25) : Face();
    DrawKeyFace(canvas, x, y, w_, h_, face, a, 0);
  }
  TextStyle text = LabelStyle();
  text.alpha = a;
  canvas.DrawText(text, label, x + w_ / 2, y + label_dy());
}

TextStyle KeyboardButton::LabelStyle() const {
  TextStyle text = TextStyle::Centred(kFontText);
  text.color = labelColour;
  text.xscale = text.yscale = labelScale;
  return text;
}

// --- GameKeyboard ---

void GameKeyboard::OnCreate() {
  depth = GameRoomDepth::Keyboards;
  if (Game_Controller* c = scene().First<Game_Controller>()) owner_ = c->SeatOnTurn();
  animatingKeyboardSlideIn = 1;
}

SentencePanel* GameKeyboard::board() const {
  Game_Controller* c = scene().First<Game_Controller>();
  // The scene is searched only when there is no controller; a controller without a board gives
  // null.
  return c ? c->senetencePanel.get() : scene().First<SentencePanel>();
}

void GameKeyboard::AddPart(Object* part) {
  parts_.emplace_back(part);
}

void GameKeyboard::PlaceOkCancelButtons(KeyboardButton& ok, KeyboardButton& cancel) {
  const View& v = scene().view();
  // The buttons' lower edge stands 35 above the view's bottom, so a height of 80 puts the top 115
  // above it. Cancel shares OK's top.
  const double top = v.y + v.h - 35 - ok.height();
  ok.x = v.w - ok.width() - 48;
  cancel.x = 48;
  for (KeyboardButton* b : {&ok, &cancel}) {
    b->rest_y = top;
    // Starts low and invisible, which is the state SlideInStep works up from.
    b->y = top + kSlideDistance;
    b->keyboardAnimationAlpha = 0;
    b->keyboard = this;
    AddPart(b);
  }
}

KeyboardKey* GameKeyboard::KeyOf(const std::string& letter) const {
  for (const auto& h : letterPanels)
    if (KeyboardKey* k = h.get(); k && k->character == letter) return k;
  return nullptr;
}

void GameKeyboard::MarkLetterUsed(const std::string& letter) {
  if (!greys_used_letters()) return;
  if (KeyboardKey* k = KeyOf(letter)) k->MarkUsed();
}

void GameKeyboard::LockAll() {
  for (const auto& h : parts_) {
    // A part that has gone gives null, which dynamic_cast passes on, so it falls through both
    // cases.
    if (auto* k = dynamic_cast<KeyboardKey*>(h.get())) {
      k->steeringEnabled = 0;
      k->isPressed = 0;
    } else if (auto* b = dynamic_cast<KeyboardButton*>(h.get())) {
      b->steeringEnabled = 0;
    }
  }
}

// Takes the tightest of three limits. For a box of 60 by 80, a half width of 40 and ink from -35
// to 45, the width allows 25 / 40 = 0.625 and the height 66 / 80 = 0.825. With max_scale 0.87 the
// scale is 0.625 and dy is 40 - 0.625 * 5 = 36.875. If no letter has ink, max_scale and half the
// height remain.
GameKeyboard::LetterFit GameKeyboard::FitLetters(const std::vector<std::string>& letters, double w,
                                                 double h, double max_scale) {
  TextStyle style = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  double half_w = 0, top = 0, bottom = 0;
  bool any = false;
  for (const std::string& letter : letters) {
    const InkBox ink = MeasureTextInk(game().assets, style, letter);
    if (ink.empty) continue;
    // Ink may reach further to one side of the centre line, so the farther side counts for both.
    half_w = std::max({half_w, -ink.left, ink.right});
    top = any ? std::min(top, ink.top) : ink.top;
    bottom = any ? std::max(bottom, ink.bottom) : ink.bottom;
    any = true;
  }
  LetterFit fit;
  fit.scale = max_scale;
  if (any && half_w > 0) fit.scale = std::min(fit.scale, (w / 2 - kLetterMarginX) / half_w);
  if (any && bottom > top)
    fit.scale = std::min(fit.scale, (h - 2 * kLetterMarginY) / (bottom - top));
  fit.dy = h / 2 - fit.scale * (top + bottom) / 2;
  return fit;
}

void GameKeyboard::ApplyLetterFit(const LetterFit& fit, double top) {
  for (const auto& hk : letterPanels) {
    if (KeyboardKey* k = hk.get()) {
      k->letter_scale = fit.scale;
      k->letter_dy = top + fit.dy;
    }
  }
}

void GameKeyboard::SlideOut() {
  animatingKeyboardSlideIn = 0;
  animatingKeyboardSlideOut = 1;
  // A keyboard on its way out takes no further press: whatever made it leave (a time-out,
  // an end panel, its own commit) has ended what it was open for.
  LockAll();
}

void GameKeyboard::OnStep() {
  // Leaving takes precedence over arriving.
  if (animatingKeyboardSlideOut)
    SlideOutStep();
  else if (animatingKeyboardSlideIn)
    SlideInStep();
}

namespace {
// Position lives in Object and the slide's data in KeyboardPart, so each part is passed as both;
// one that is not a KeyboardPart is left out.
template <class F>
void ForEachPart(const std::vector<Handle<Object>>& parts, F f) {
  for (const auto& h : parts) {
    Object* o = h.get();
    auto* part = dynamic_cast<KeyboardPart*>(o);
    if (o && part) f(*o, *part);
  }
}
}  // namespace

void GameKeyboard::SlideInStep() {
  Object* first = parts_.empty() ? nullptr : parts_.front().get();
  auto* first_part = dynamic_cast<KeyboardPart*>(first);
  // The parts share the same drop and the same share per frame, so the first speaks for them all.
  // If it has gone, the slide ends at once.
  if (first && first_part && first->y - first_part->rest_y > kSlideEnd) {
    ForEachPart(parts_, [](Object& o, KeyboardPart& p) {
      // The first step covers 7.5 % of 90, leaving 83.25 and an alpha of 0.075. The distance
      // shrinks but never reaches zero, so kSlideEnd ends the slide after about 79 steps and the
      // parts are then set exactly in place.
      o.y -= kSlideShare * (o.y - p.rest_y);
      p.keyboardAnimationAlpha = std::clamp(1 - (o.y - p.rest_y) / kSlideDistance, 0.0, 1.0);
    });
    OnSlideInStep();
    return;
  }
  animatingKeyboardSlideIn = 0;
  ForEachPart(parts_, [](Object& o, KeyboardPart& p) {
    o.y = p.rest_y;
    p.keyboardAnimationAlpha = 1;
  });
}

void GameKeyboard::SlideOutStep() {
  Object* first = parts_.empty() ? nullptr : parts_.front().get();
  auto* first_part = dynamic_cast<KeyboardPart*>(first);
  // Measured from where the part stands now, so a slide-in cut short turns back without a jump.
  if (first && first_part && first_part->rest_y + kSlideDistance - first->y > kSlideEnd) {
    ForEachPart(parts_, [](Object& o, KeyboardPart& p) {
      const double target = p.rest_y + kSlideDistance;
      o.y += kSlideShare * (target - o.y);
      p.keyboardAnimationAlpha = std::clamp((target - o.y) / kSlideDistance, 0.0, 1.0);
    });
    return;
  }
  animatingKeyboardSlideOut = 0;
  // Called while the parts still exist, so an override can still read its keys.
  OnSlidOut();
  ForEachPart(parts_, [](Object& o, KeyboardPart& p) {
    o.y = p.rest_y + kSlideDistance;
    p.keyboardAnimationAlpha = 0;
  });
  Destroy();
}

void GameKeyboard::ShowLetterReport(const std::string& letter, int count,
                                    const Handle<Player>& seat) {
  const View& v = scene().view();
  auto* report =
      scene().CreateAt<LetterUncoverInfoPanel>(v.x + v.w / 2, v.y + v.h - kLetterReportDrop);
  report->letterToUncover = letter;
  report->lettersUncoveredAmount = count;
  report->owner = seat;
  report->PrepareReport();
}

void GameKeyboard::OnDestroy() {
  // The parts are scene objects of their own and would stay behind if the keyboard went without
  // them, also when it is destroyed before any slide.
  for (const auto& h : parts_)
    if (Object* o = h.get()) o->Destroy();
  parts_.clear();
  letterPanels.clear();
}

}  // namespace zel
