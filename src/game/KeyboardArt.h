#pragma once
#include <string>

#include "engine/Color.h"

namespace zel {

class Canvas;
class Game;

// The look of keyboard keys and buttons until their art exists: rounded faces drawn from
// plain shapes. Keys stand on the action panel, whose plain colour is known, so a faded
// face is mixed toward that colour instead of being drawn translucent (the rounded shape is
// made of overlapping pieces that would show through).
inline constexpr Color kKeyboardPanelColour = Color::Rgb(18, 40, 96);
inline constexpr Color kKeyFaceColour = Color::Rgb(38, 120, 230);
inline constexpr Color kKeyEdgeColour = Color::Rgb(12, 60, 150);
inline constexpr Color kKeyLitColour = Color::Rgb(255, 196, 40);

// The heavy display font sits its capitals above the middle of its line box; letters
// centred on a key or panel move down by this share of 90 px times their scale.
inline constexpr double kHeavyCapsDrop = 0.15 * 90;

Color MixColour(Color from, Color to, double t);
// A key face at (x, y) of size w × h: `strength` of the face over the panel, `lit` of the
// lit look over the face.
void DrawKeyFace(Canvas& canvas, double x, double y, double w, double h, Color face,
                 double strength, double lit);
// The sprite at (x, y) when it exists; true when it was drawn.
bool DrawArtIfAny(Game& game, Canvas& canvas, const std::string& sprite, double x, double y,
                  double scale, double alpha);

}  // namespace zel
