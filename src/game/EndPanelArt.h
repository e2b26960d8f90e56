#pragma once
#include <string>

#include "engine/Canvas.h"

namespace zel {

class Game;

// Where an end panel's art stands, whatever origin the art was drawn with. Each draws the
// art when it exists and says so; a missing art is left to the caller's shapes.
bool DrawArtCentred(Game& game, Canvas& canvas, const std::string& art, double cx, double cy,
                    double a);
bool DrawArtBottomLeft(Game& game, Canvas& canvas, const std::string& art, double left,
                       double bottom, double a);
bool DrawArtBottomRight(Game& game, Canvas& canvas, const std::string& art, double right,
                        double bottom, double a);
bool DrawArtTopLeft(Game& game, Canvas& canvas, const std::string& art, double left, double top,
                    double a);
// A simple standing figure, for the panels' figures until their art is there.
void DrawFigure(Canvas& canvas, double cx, double bottom, double height, Color body, double a);
// A ribbon banner for a panel's title until the title art is there.
void DrawRibbon(Canvas& canvas, double cx, double cy, Color colour, double a);

}  // namespace zel
