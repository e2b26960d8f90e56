/*
 * Shows an automatic seat's pass as sprite art, or as an orange labelled pill when the art can't
 * be drawn.
 */
#include "game/Action_Notification_Pass.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

void Action_Notification_Pass::OnDraw(Canvas& canvas) {
  if (DrawArt(canvas, kSprite, x, y, alpha)) return;
  DrawLabelPill(canvas, Color::Rgb(255, 138, 0), Color::Rgb(235, 87, 17), "gameroom_pass_button",
                alpha);
}

}  // namespace zel
