/*
 * Connects the world map layer to the game. RegisterWorldMapModule hands over a populator, the
 * menus and the art lists; when a world scene is filled, the populator turns the layout's entries
 * into level buttons and then adds the controller, whose set-up sorts and numbers the buttons it
 * finds.
 */
#include "worldmap/WorldMapModule.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/WorldHelpers.h"
#include "core/services/WorldPopulator.h"
#include "engine/SceneLayout.h"
#include "worldmap/Level_Button_Boss.h"
#include "worldmap/Level_Button_Mini_Boss.h"
#include "worldmap/Level_Button_Normal.h"
#include "worldmap/RateAppRhythm.h"
#include "worldmap/WorldMapArt.h"
#include "worldmap/World_Room_Controller.h"

namespace zel {

// The names are the keys by which layout entries find their factory, so they must match the layout
// data exactly.
void RegisterLevelButtonKinds(LayoutKinds& kinds) {
  kinds.Register("Level_Button_Normal", [](const SceneLayout::Placed&) {
    return std::make_unique<Level_Button_Normal>();
  });
  kinds.Register("Level_Button_Mini_Boss", [](const SceneLayout::Placed&) {
    return std::make_unique<Level_Button_Mini_Boss>();
  });
  kinds.Register("Level_Button_Boss",
                 [](const SceneLayout::Placed&) { return std::make_unique<Level_Button_Boss>(); });
}

void PopulateWorldMap(Game& game, Scene& scene, const SceneLayout& layout) {
  // The layout holds what the scenery left: the level buttons, and any kind no layer knows.
  LayoutKinds kinds;
  RegisterLevelButtonKinds(kinds);
  LayoutKinds::LogUnplaced(kinds.Populate(scene, layout), game.log);
  // The controller lays the buttons out, so it comes after them.
  scene.Create<World_Room_Controller>();
}

namespace {

class MapPopulator : public WorldPopulator {
 public:
  // The world number is not needed, since the layout already belongs to one world.
  bool PopulateWorld(Game& g, Scene& scene, int, const SceneLayout& layout) override {
    PopulateWorldMap(g, scene, layout);
    return true;
  }
};

}  // namespace

void MapMenuPanels::RequestShowRateAppPanel(Game& g) {
  // The zel:: prefix picks the free function; without it the name would find this method and call
  // itself without end. The same holds for the query below.
  zel::RequestShowRateAppPanel(g);
}

bool MapMenuPanels::RateAppPanelOpen(Game& g) {
  return zel::RateAppPanelOpen(g);
}

void RegisterWorldMapModule(Game& game) {
  game.SetWorldPopulator(std::make_unique<MapPopulator>());
  game.SetMenus(std::make_unique<MapMenuPanels>());
  // Worlds count from 1, and kWorldScenes is included.
  for (int w = 1; w <= kWorldScenes; ++w)
    game.engine.AddSceneArt(GetRoomForCurrentWorld(w), [] { return WorldMapArt(); });
  // The language is read when the list is asked for, not here. The lambda keeps a reference, so
  // the game must outlive the engine's use of it.
  game.engine.AddSceneArt("Level", [&game] { return RateAppArt(game.globals.LanguageCode); });
}

}  // namespace zel
