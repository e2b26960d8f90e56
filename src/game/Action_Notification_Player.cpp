/*
 * Takes the seat on turn once, at creation, and draws its avatar from those copied values, so a
 * later change of turn leaves the picture as it was. Drawing runs from back to front: ring, white
 * disc, portrait.
 */
#include "game/Action_Notification_Player.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Player.h"

namespace zel {

void Action_Notification_Player::OnCreate() {
  Action_Notification_Base::OnCreate();
  const Game_Controller* c = scene().First<Game_Controller>();
  if (const Player* seat = c ? c->SeatOnTurn() : nullptr) {
    id_player = seat->id_player;
    picture = seat->draw_surface_image == 1;
    portrait = picture ? seat->surface_image_source : seat->profile_avatar;
  }
}

void Action_Notification_Player::OnDraw(Canvas& canvas) {
  const double a = alpha;
  const std::string ring = "spr_avatar_bg_circle_" + std::to_string(id_player);
  if (!DrawArt(canvas, ring, x, y, a)) canvas.FillCircle(x, y, 74, SeatColour(id_player), a);
  if (!DrawArt(canvas, Player::kDiscSprite, x, y, a))
    canvas.FillCircle(x, y, 62, Color::White(), a);
  const double py = picture ? y - kPictureLift : y;
  if (const SpriteInfo* info = game().assets.Sprite(portrait)) {
    // The portrait art is square; only the disc inside the ring shows of it.
    const double fit = kPortraitSize / std::max(1.0, std::max(info->width, info->height));
    // Shifting by the origin's distance from the middle centres the art: 240-pixel art has a fit
    // of 0.5, so with its origin at 0 it is drawn at x - 60.
    DrawSpriteInDisc(canvas, portrait, x + (info->origin_x - info->width / 2) * fit,
                     py + (info->origin_y - info->height / 2) * fit, fit, x, py, kPortraitRadius,
                     a);
  } else if (!portrait.empty()) {
    // A plain figure in the seat colour until the portrait art is there.
    const Color c = SeatColour(id_player);
    canvas.FillCircle(x, py - 14, 20, c, a);
    // The clip cuts the big disc off at py + 48 to leave shoulders; it must be cleared again or
    // later drawing is cut too.
    canvas.SetClip(x - 56, py, 112, 48);
    canvas.FillCircle(x, py + 42, 38, c, a);
    canvas.ClearClip();
  }
}

}  // namespace zel
