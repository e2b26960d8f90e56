/*
 * Shows the lost-game picture and fades in its one button. OnCreate makes the button invisible,
 * and OnStep raises its alpha through the handle.
 */
#include "game/Lose_Panel.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/EndPanelArt.h"
#include "game/EndPanelButtons.h"
#include "game/EndPanelControls.h"
#include "game/GameRoomLayout.h"

namespace zel {

void Lose_Panel::OnCreate() {
  depth = GameRoomDepth::Panels;
  const View& v = scene().view();
  Lose_Button* b = scene().CreateAt<Lose_Button>(v.w / 2, v.y + v.h - 145);
  // Without this the button could be drawn at its own default alpha before the first step.
  b->alpha = 0;
  lose_button = b;
  PlaySound(game(), "LoseSound", 0);
}

void Lose_Panel::OnStep() {
  // Repeated every step, so controls that appear after the panel opened are dealt with too.
  RemoveGameControls(scene());
  // At 2 per second the fade takes half a second.
  fade = std::min(1.0, fade + kFadePerSecond * delta_time_sec(game()));
  if (fade > 1 - 1e-9) fade = 1;
  if (Lose_Button* b = lose_button.get()) b->alpha = fade;
}

void Lose_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double w = v.w, h = v.y + v.h;
  Game& gm = game();
  const std::string lang = globals().LanguageCode;
  // Language-dependent art; each missing picture is replaced by a drawn shape on its own.
  if (!DrawArtBottomLeft(gm, canvas, "spr_game_room_finish_panel_lose_man_" + lang, 0, h, 1))
    DrawFigure(canvas, 90, h, 250, Color::Rgb(47, 128, 237), 1);
  if (!DrawArtBottomRight(gm, canvas, kWomanSprite, w, h, 1))
    DrawFigure(canvas, w - 90, h, 230, Color::Rgb(155, 81, 224), 1);
  if (!DrawArtCentred(gm, canvas, "spr_game_room_finish_panel_lose_" + lang, w / 2, h - 500, 1))
    DrawRibbon(canvas, w / 2, h - 500, Color::Rgb(120, 124, 150), 1);
}

}  // namespace zel
