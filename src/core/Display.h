#pragma once
#include "core/GameObject.h"

namespace zel {

// Fits the current scene's view to the display: the full scene width (fit to width) or
// height (fit to height), scaled uniformly into the whole window.
void ComputeViewportDimensions(Game& game, int display_width, int display_height,
                               int fit_to_screen_height);
// The view size a scene of that size gets on that display.
void ViewSizeFor(double scene_w, double scene_h, int display_width, int display_height,
                 int fit_to_screen_height, double& view_w, double& view_h);
// Display globals from the display size: IsTablet and scaleUI.
void SetDisplayValues(Globals& g, int display_width, int display_height);
// Loads the art of every object kind so it is ready before it is first drawn.
void PreloadTextures(Game& game);

// Placed in scenes whose controller does not fit the view itself.
class InitObject : public GameObject {
 public:
  void OnCreate() override;
};

}  // namespace zel
