#include "core/Scenes.h"

#include "core/Display.h"
#include "core/Globals.h"
#include "core/LoadingController.h"
#include "core/LogoController.h"
#include "core/MapScenery.h"
#include "core/SceneArtWarmer.h"
#include "core/SceneCovers.h"
#include "core/WorldHelpers.h"
#include "core/services/WorldPopulator.h"
#include "engine/SceneLayout.h"

namespace zel {

namespace {

// Until the map's own controller is wired in, a world scene shows its scenery from the
// bottom of the map, where a player starts.
class WorldSceneryViewer : public GameObject {
 public:
  void OnCreate() override {
    View& v = scene().view();
    v.y = std::max(0.0, scene().height() - v.h);
    scene().Create<EnterRoomAnimation>();
  }
};

void PopulateWorld(Game& game, Scene& scene, int world) {
  scene.Create<InitObject>();
  scene.Create<SceneArtWarmer>(world);
  scene.Create<WorldBackground>(world);
  const SceneLayout* layout = game.WorldLayout(world);
  if (!layout) {
    scene.Create<WorldSceneryViewer>();
    return;
  }
  // The scenery is placed here; the rest of the layout (the level buttons) goes to the
  // map's own layer, which logs what it does not know. Without that layer the rest is
  // logged here.
  LayoutKinds kinds;
  RegisterSceneryKinds(kinds);
  SceneLayout rest = *layout;
  rest.objects = kinds.Populate(scene, *layout);
  if (!game.world_populator().PopulateWorld(game, scene, world, rest)) {
    LayoutKinds::LogUnplaced(rest.objects, game.log);
    scene.Create<WorldSceneryViewer>();
  }
}

}  // namespace

void RegisterCoreScenes(Game& game) {
  Engine& e = game.engine;
  e.RegisterScene("Loading", {1080, 1920, [](Scene& s) {
                                s.Create<LoadingController>();
                                s.Create<EnterLoadingRoomAndroidAnimation>();
                              }});
  e.RegisterScene("Logo", {1080, 1920, [](Scene& s) { s.Create<LogoController>(); }});
  for (int w = 1; w <= kWorldScenes; ++w) {
    const SceneLayout* layout = game.WorldLayout(w);
    if (!layout) continue;
    e.RegisterScene(GetRoomForCurrentWorld(w),
                    {layout->width, layout->height, [&game, w](Scene& s) {
                       s.background = Color::Rgb(76, 129, 132);
                       PopulateWorld(game, s, w);
                     }});
  }
  // What these scenes draw; each of them is left behind the cover.
  e.AddSceneArt("Loading", [] { return std::vector<std::string>{kCoverSprite}; });
  e.AddSceneArt("Logo", [&game] {
    return std::vector<std::string>{kCoverSprite, LogoController::kSplashSprite,
                                    LogoController::LogoSprite(game.globals.LanguageCode)};
  });
  for (int w = 1; w <= kWorldScenes; ++w) {
    e.AddSceneArt(GetRoomForCurrentWorld(w), [&game, w] {
      std::vector<std::string> art = MapSceneryArt(game, w);
      art.push_back(kCoverSprite);
      return art;
    });
  }
}

}  // namespace zel
