/*
 * Shows a card over a darkened screen and removes it after its OK button is clicked. The popup
 * creates the button as a separate object, and the button finds the popup through the scene, both
 * to close it and to copy its alpha. Closing just starts the fade-out; the popup's step destroys
 * both once the alpha reaches 0.
 */
#include "multiplayer/TimeOutPopUp.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

namespace {
constexpr int kPopupDepth = 850'000;
}

void TimeOutPopUp::OnCreate() {
  screen_fixed = true;
  depth = kPopupDepth;
  SetUpTimeOutPopUp();
}

void TimeOutPopUp::SetUpTimeOutPopUp() {
  character = game().random.Int(1, 2);
  // The button is placed from the popup's x and y once, at creation, so moving the popup later
  // would leave the button behind.
  scene().CreateAt<TimeOutOkButton>(x - 20, y + 50);
}

void TimeOutPopUp::CloseTimeOutPopUp() {
  // Further clicks during the fade-out are ignored, so the sound plays once.
  if (animatingFadeOut) return;
  PlaySound(game(), "ClickSound", 0);
  animatingFadeOut = true;
}

void TimeOutPopUp::OnStep() {
  // From 0 the fade takes 17 frames: 16 steps reach about 0.96 and the clamp stops the next at 1.
  // Closing early fades out from the alpha reached so far.
  fadingAlpha = animatingFadeOut ? std::max(0.0, fadingAlpha - kFadeStep)
                                 : std::min(1.0, fadingAlpha + kFadeStep);
  if (animatingFadeOut && fadingAlpha <= 0) {
    // The buttons are objects of their own, so they must be removed along with the card.
    for (TimeOutOkButton* b : scene().All<TimeOutOkButton>()) b->Destroy();
    Destroy();
  }
}

void TimeOutPopUp::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // The y position is relative to the view and is shifted by the view's top for drawing.
  const double cy = y + v.y;
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Rgb(0, 0, 0), 0.8 * fadingAlpha);
  canvas.DrawSprite(kSprite, 0, x, cy, 1, 1, 0, Color::White(), fadingAlpha);
  // The character stands in the card's lower-left corner.
  const std::string figure = std::string(kCharacterSprite) + std::to_string(character);
  // The figure's height sets where it is drawn: a picture 300 high goes to cy + 170 - 300, which
  // is cy - 130. With no such sprite the card is drawn without a figure.
  if (const SpriteInfo* c = game().assets.Sprite(figure))
    canvas.DrawSprite(figure, 0, x - kWidth / 2, cy + kHeight / 2 - c->height, 1, 1, 0,
                      Color::White(), fadingAlpha);
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = fadingAlpha;
  const std::string first = GetString(game(), "facebook_no_time_left_1");
  const std::string second = GetString(game(), "facebook_no_time_left_2");
  // Both lines take the smaller of the two fitting scales, so they match in size and each fits 400
  // units.
  text.xscale = text.yscale = std::min(BestFitSingleLine(game(), first, kFontText, 400, 1, 0.78),
                                       BestFitSingleLine(game(), second, kFontText, 400, 1, 0.78));
  canvas.DrawText(text, first, x, cy - 100);
  canvas.DrawText(text, second, x, cy - 50);
}

void TimeOutOkButton::OnCreate() {
  screen_fixed = true;
  depth = kPopupDepth + 1;  // over its card: a higher depth draws later
  SetHitBox(-kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2);
}

void TimeOutOkButton::OnClick() {
  if (TimeOutPopUp* popup = scene().First<TimeOutPopUp>()) popup->CloseTimeOutPopUp();
}

void TimeOutOkButton::OnDraw(Canvas& canvas) {
  const TimeOutPopUp* popup = scene().First<TimeOutPopUp>();
  // With no popup in the scene the button is drawn fully transparent.
  const double a = popup ? popup->fadingAlpha : 0;
  const double cy = y + scene().view().y;
  canvas.DrawSprite(kSprite, 0, x, cy, 1, 1, 0, Color::White(), a);
  if (isPressed) {
    canvas.SetAdditive(true);
    canvas.DrawSprite(kSprite, 0, x, cy, 1, 1, 0, Color::White(), 0.2 * a);
    canvas.SetAdditive(false);
  }
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = a;
  const std::string label = GetString(game(), "ok_button");
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, kWidth - 50, 1, 0.8);
  canvas.DrawText(text, label, x, cy - 3);
}

}  // namespace zel
