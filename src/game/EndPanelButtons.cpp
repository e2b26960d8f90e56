/*
 * Draws the buttons of the end panels and turns their clicks into a restart or an exit. A
 * subclass's OnCreate sets its art, text key and fit through Configure, then its plate, and calls
 * the base OnCreate last, because that one builds the hit box from them. Press finds the level's
 * LevelBackButton through the scene's Game_Controller and hands the work to it.
 */
#include "game/EndPanelButtons.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/LevelBackButton.h"

namespace zel {

namespace {

// Null when the scene has no controller or its handle is empty; callers then skip the restart or
// exit.
LevelBackButton* BackButtonOf(Scene& scene) {
  Game_Controller* c = scene.First<Game_Controller>();
  return c ? c->backButton.get() : nullptr;
}

}  // namespace

void EndPanelButton::Configure(std::string art, std::string key, std::string text_font,
                               double width, double max_scale) {
  sprite = std::move(art);
  text_key = std::move(key);
  font = std::move(text_font);
  text_width = width;
  text_max_scale = max_scale;
}

void EndPanelButton::OnCreate() {
  depth = GameRoomDepth::Panels + 1;
  // The plate's size stands in when there is no art: 250 by 84 gives a hit box from -125 to 125
  // and -42 to 42.
  double w = plate_width, h = plate_height;
  if (const SpriteInfo* info = game().assets.Sprite(sprite)) {
    w = info->width;
    h = info->height;
  }
  SetHitBox(-w / 2, -h / 2, w / 2, h / 2);
}

void EndPanelButton::OnDraw(Canvas& canvas) {
  // Art 200 wide with its origin at its left edge is drawn at x - 100, which puts its middle on x.
  if (const SpriteInfo* info = game().assets.Sprite(sprite)) {
    // Centred on its place whatever origin the art has.
    canvas.DrawSprite(sprite, 0, x + info->origin_x - info->width / 2,
                      y + info->origin_y - info->height / 2, 1, 1, 0, tint, alpha);
  } else {
    const double w = plate_width / 2, h = plate_height / 2;
    // The tint carries the pressed state; a plate has no art to tint, so its colours change
    // instead.
    const bool grey = tint == kPressedTint;
    FillRoundRect(canvas, x - w, y - h, x + w, y + h, h,
                  grey ? Color::Rgb(90, 90, 90) : Color::White(), alpha);
    // Inset and radius both shrink by 6, which leaves an even rim around the plate.
    FillRoundRect(canvas, x - w + 6, y - h + 6, x + w - 6, y + h - 6, h - 6,
                  grey ? Color::Rgb(110, 110, 110) : plate_colour, alpha);
  }
  const std::string label = GetString(game(), text_key);
  TextStyle text = TextStyle::Centred(font);
  text.alpha = alpha * text_alpha;
  text.xscale = text.yscale = BestFitSingleLine(game(), label, font, text_width, 1, text_max_scale);
  canvas.DrawText(text, label, x + text_offset_x, y);
}

void Win_Button::OnCreate() {
  Configure(kSprite, "gameroom_forward_button", kFontText, 145, 0.88);
  text_offset_x = kTextOffsetX;
  plate_colour = Color::Rgb(39, 174, 96);
  EndPanelButton::OnCreate();
}

void Win_Button::Press() {
  LevelBackButton* back = BackButtonOf(scene());
  const Game_Controller* c = scene().First<Game_Controller>();
  if (back) {
    // Game_Controller::CheckSentenceSolved leaves repeat_level at 1 while the level still needs
    // sentences.
    if (c && c->repeat_level == 1)
      back->RestartGame();
    else
      back->LeaveGame();
  }
  PlaySound(game(), "ClickSound", 0);
}

void Lose_Button::OnCreate() {
  Configure(kSprite, "gameroom_play_again_button", kFontText, 290, 0.9);
  // Text fitted to 290 leaves 45 free at each end of this plate.
  plate_width = 380;
  plate_colour = Color::Rgb(255, 138, 0);
  EndPanelButton::OnCreate();
}

void Lose_Button::Press() {
  if (LevelBackButton* back = BackButtonOf(scene())) back->LeaveGame();
  PlaySound(game(), "ClickSound", 0);
  // OnDraw multiplies this into the text's alpha alone, so the art or plate keeps its strength.
  text_alpha = 0.5;
}

void Rematch_Button::OnCreate() {
  Configure(kSprite, "hot_seat_rematch_button", kFontText, 160, 1);
  plate_width = 250;
  plate_height = 84;
  plate_colour = Color::Rgb(39, 174, 96);
  EndPanelButton::OnCreate();
}

void Rematch_Button::Press() {
  PlaySound(game(), "ClickSound", 0);
  if (LevelBackButton* back = BackButtonOf(scene())) back->RestartGame();
}

void Back_Button2::OnCreate() {
  Configure(kSprite, "hot_seat_back_button", kFontText, 165, 1);
  plate_width = 250;
  plate_height = 84;
  plate_colour = Color::Rgb(47, 128, 237);
  EndPanelButton::OnCreate();
}

void Back_Button2::Press() {
  if (LevelBackButton* back = BackButtonOf(scene())) back->LeaveGame();
}

}  // namespace zel
