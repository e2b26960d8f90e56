#pragma once
#include "core/services/MenuPanels.h"

namespace zel {

class Game;
class LayoutKinds;
class Scene;
struct SceneLayout;

// The panels the world map layer opens for the game room: the rate-app rhythm. The
// multiplayer layer extends it with its menu.
class MapMenuPanels : public MenuPanels {
 public:
  void RequestShowRateAppPanel(Game& g) override;
  bool RateAppPanelOpen(Game& g) override;
};

// Registers the world map's controller, level buttons and menus with a context.
void RegisterWorldMapModule(Game& game);

// The layout kinds of the level buttons: "Level_Button_Normal", "Level_Button_Mini_Boss",
// "Level_Button_Boss".
void RegisterLevelButtonKinds(LayoutKinds& kinds);
// Adds a world scene's level buttons from what the scenery left of its layout, then its
// controller; a kind no layer knows is logged once with its number of entries.
void PopulateWorldMap(Game& game, Scene& scene, const SceneLayout& layout);

}  // namespace zel
