/*
 * Hands calls on to the ad controller; a finished level is ignored when there is no controller.
 */
#include "ads/ServerAdsClient.h"

#include "ads/ServerAdsController.h"

namespace zel {

Object* CreateServerAdsControllerIn(Scene& scene) {
  return scene.Create<ServerAdsController>();
}

void SendServerAdsLevelFinished(Game& game) {
  if (ServerAdsController* c = ServerAdsController::Of(game)) c->SendLevelFinishedRequest();
}

}  // namespace zel
