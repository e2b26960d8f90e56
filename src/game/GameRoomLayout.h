#pragma once
#include <string>

#include "engine/Color.h"

namespace zel {

class Canvas;
class Game;

// The game room is laid out on a portrait scene 720 units wide; its height is the design
// height the board and the seats scale against (view height / scene height).
inline constexpr double kLevelSceneWidth = 720;
inline constexpr double kLevelSceneHeight = 1280;

// The action panel fills the bottom of the view; keyboards open at its top.
inline constexpr double kActionPanelHeight = 414;
inline constexpr double kSeatRowY = 100;
inline constexpr double kSeatRowHeight = 205;
inline constexpr double kBackButtonX = 37, kBackButtonY = 16;
inline constexpr double kTicketsPanelX = 620, kTicketsPanelY = 58;

// Drawing order of the room, bottom to top. An automatic seat's notifications stand on the
// action panel but under every button, so a button on its way out is never painted over;
// the end panels cover everything but their own buttons.
namespace GameRoomDepth {
inline constexpr int Background = -1000;
inline constexpr int Board = 0;
inline constexpr int Cells = 1;
inline constexpr int Seats = 5;
inline constexpr int ActionPanel = 10;
inline constexpr int Notifications = 15;
inline constexpr int Buttons = 20;
inline constexpr int Keyboards = 30;
inline constexpr int LetterReport = 35;
inline constexpr int Wheel = 40;
inline constexpr int Panels = 100;
}  // namespace GameRoomDepth

// The seat colours by `id_player`: blue, orange, green, purple.
Color SeatColour(int id_player);

// Rounded rectangle from plain shapes, for the parts of the room drawn without art.
void FillRoundRect(Canvas& canvas, double x1, double y1, double x2, double y2, double radius,
                   Color color, double alpha = 1);

// Draws a sprite (at x, y and scale, as DrawSprite places it) cut to the disc of `radius`
// around (cx, cy). The renderer has no mask blending, so the sprite is clipped to the disc
// one window row at a time.
void DrawSpriteInDisc(Canvas& canvas, const std::string& sprite, double x, double y, double scale,
                      double cx, double cy, double radius, double alpha = 1);

// A sprite's size when its art exists, else the size the room is laid out for.
void SpriteSizeOr(Game& game, const std::string& sprite, double fallback_w, double fallback_h,
                  double& w, double& h);

}  // namespace zel
