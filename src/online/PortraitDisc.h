#pragma once
#include <string>

#include "engine/Canvas.h"

namespace zel {

class Assets;
class Engine;

// A portrait shown cut to a disc: drawn once into a target of its own, then shown as a
// disc of any size.
class PortraitDisc {
 public:
  // Draws `sprite` (its full size at the display's scale) as a disc of `radius` around
  // (cx, cy); nothing when the art is missing.
  void Draw(Canvas& canvas, Assets& assets, const std::string& sprite, double cx, double cy,
            double radius, double alpha);
  // Frees the target (the owner's OnDestroy).
  void Release(Engine& engine);

 private:
  RenderTarget target_;
  std::string drawn_;
};

}  // namespace zel
