#include "core/Scenes.h"

#include "core/Display.h"
#include "core/LoadingController.h"
#include "core/LogoController.h"
#include "core/MapScenery.h"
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
  // Art of every object kind, for the warm-up at start.
  e.RegisterKindArt("LeaveRoomAnimation", kCoverSprite);
  e.RegisterKindArt("LogoController", "spr_splash");
  // The language is only known once start-up has run, after this: warm every logo.
  for (const char* lang : {"pl", "pt", "hr", "ru"})
    e.RegisterKindArt(std::string("LogoController_logo_") + lang, std::string("spr_logo_") + lang);
  e.RegisterKindArt("Cloud_1", "spr_cloud_1");
  e.RegisterKindArt("Cloud_2", "spr_cloud_2");
  e.RegisterKindArt("Cloud_3", "spr_cloud_3");
  e.RegisterKindArt("World_1_Clouds", "spr_map_top_clouds");
  e.RegisterKindArt("World_1_Moutains", "spr_map_mountains");
}

}  // namespace zel
