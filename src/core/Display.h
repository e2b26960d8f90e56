#pragma once
#include <string>
#include <vector>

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
// Makes the art of the scenes a player can reach from the saved world at the scales they
// are drawn at, so that no scene change has to.
void PreloadTextures(Game& game);
// Pixels per scene unit of a scene once its view is fitted to the display's width, on what
// the renderer draws to; 0 while nothing is drawn or for an unknown scene.
double SceneDrawScale(Game& game, const std::string& scene);
// The scenes whose art is kept ready while the player is in a world: every scene but the
// world maps, and of those only that world's and the next one's (the only map a player can
// move on to). The other maps are large and one apiece.
std::vector<std::string> ScenesKeptWarm(Game& game, int world);
// Every sprite of those scenes with the scale its scene draws it at.
struct ArtAtScale {
  std::string sprite;
  double scale = 0;
};
std::vector<ArtAtScale> ArtKeptWarm(Game& game, int world);

// Placed in scenes whose controller does not fit the view itself.
class InitObject : public GameObject {
 public:
  void OnCreate() override;
};

}  // namespace zel
