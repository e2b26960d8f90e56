#include "core/Display.h"

#include <algorithm>

#include "core/Globals.h"

namespace zel {

void ViewSizeFor(double scene_w, double scene_h, int display_width, int display_height,
                 int fit_to_screen_height, double& view_w, double& view_h) {
  double aspect = display_height > 0 ? static_cast<double>(display_width) / display_height : 1;
  if (fit_to_screen_height == 0) {
    view_w = scene_w;
    view_h = scene_w / aspect;
  } else {
    view_w = scene_h * aspect;
    view_h = scene_h;
  }
}

void ComputeViewportDimensions(Game& game, int display_width, int display_height,
                               int fit_to_screen_height) {
  game.engine.SetWindowSize(display_width, display_height);
  if (!game.engine.HasCurrentScene()) return;
  Scene& scene = game.engine.scene();
  View& v = scene.view();
  ViewSizeFor(scene.width(), scene.height(), display_width, display_height, fit_to_screen_height,
              v.w, v.h);
  v.port_w = display_width;
  v.port_h = display_height;
}

void SetDisplayValues(Globals& g, int display_width, int display_height) {
  g.DisplayWidth = display_width;
  g.DisplayHeight = display_height;
  double ratio = display_height > 0 ? static_cast<double>(display_width) / display_height : 1;
  g.IsTablet = ratio >= 0.67 ? 1 : 0;
  g.scaleUI = std::min(1.0, 0.5620608899297423 / ratio);
}

void PreloadTextures(Game& game) {
  for (const auto& [kind, sprite] : game.engine.kind_art()) {
    if (sprite.empty() || sprite == "spr_UnwrapCategoryAnimation") continue;
    game.assets.Warm(sprite);
  }
}

void InitObject::OnCreate() {
  ComputeViewportDimensions(game(), globals().DisplayWidth, globals().DisplayHeight, 0);
}

}  // namespace zel
