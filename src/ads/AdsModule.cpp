/*
 * Plugs the ads and consent code into the game through two service interfaces, so callers
 * elsewhere need only ConsentedServices and AdsClient. The two adapters hold no state: their
 * methods forward to free functions or create an object in a scene. Registration hands both
 * adapters to the game and adds the art these panels and figures draw to the map scene of each
 * world.
 */
#include "ads/AdsModule.h"

#include <memory>

#include "ads/Ad_Panel.h"
#include "ads/ConsentFlow.h"
#include "ads/OptionsPrivacyPanel.h"
#include "ads/RodoConfiguration.h"
#include "ads/ServerAdsClient.h"
#include "ads/WatchAdLady.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/WorldHelpers.h"
#include "core/services/AdsClient.h"
#include "core/services/ConsentedServices.h"

namespace zel {

namespace {

// The zel:: prefix in the forwarding calls is needed: inside the class the plain name finds the
// method itself, which would hide the free function of the same name.
class ConsentServices : public ConsentedServices {
 public:
  void StartConsentedServices(Game& g) override { zel::StartConsentedServices(g); }
  void TryToShowRODO(Game& g) override { zel::TryToShowRODO(g); }
  bool DoesRODOExistsInLanguage(Game& g) override { return zel::DoesRODOExistsInLanguage(g); }
  void OpenOptionsPrivacyPanel(Game& g) override {
    // The panel lives in a scene, so without a current one the request is dropped.
    if (g.engine.HasCurrentScene()) g.engine.scene().Create<OptionsPrivacyPanel>();
  }
};

class OptionsBannerAds : public AdsClient {
 public:
  Object* CreateServerAdsController(Game&, Scene& scene) override {
    return CreateServerAdsControllerIn(scene);
  }
  void SendLevelFinished(Game& g) override { SendServerAdsLevelFinished(g); }
  Object* CreateOptionsBanner(Game&, Scene& scene, double x, double y, double scale) override {
    auto* banner = scene.CreateAt<Ad_Panel>(x, y);
    // Multiplied rather than assigned, so a scale the banner already has is kept: 0.5 with a
    // factor of 2 gives 1.
    banner->xscale *= scale;
    banner->yscale *= scale;
    return banner;
  }
};

}  // namespace

void RegisterAdsModule(Game& game) {
  // Ownership of both adapters passes to the game here.
  game.SetConsentedServices(std::make_unique<ConsentServices>());
  game.SetAds(std::make_unique<OptionsBannerAds>());
  // The consent and privacy panels, the banner and the map's ad figure show over every
  // world's map.
  for (int w = 1; w <= kWorldScenes; ++w)
    game.engine.AddSceneArt(GetRoomForCurrentWorld(w), [] {
      // The list does not depend on the world, so the function captures nothing and serves each
      // map alike.
      return std::vector<std::string>{Ad_Panel::kSprite,
                                      "spr_rodo_panel",
                                      "spr_rodo_logo",
                                      "spr_rodo_separator",
                                      "spr_rodo_thumb",
                                      "spr_rodo_agree",
                                      "spr_rodo_agree_pressed",
                                      "spr_rodo_disagree",
                                      "spr_rodo_disagree_pressed",
                                      "spr_privacy_panel",
                                      "spr_privacy_button",
                                      "spr_privacy_button_pressed",
                                      "spr_privacy_close",
                                      "spr_privacy_close_pressed",
                                      "spr_privacy_tick",
                                      WatchAdLady::blue_lady,
                                      WatchAdLady::red_lady,
                                      WatchAdLady::prize_sprite};
    });
}

}  // namespace zel
