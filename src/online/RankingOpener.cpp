#include "online/RankingOpener.h"

#include "online/Google_Play.h"
#include "online/RankingPanel.h"

namespace zel {

void RankingOpener::RunCallerEvent(int operation) {
  if (operation != kOpenRanking) return;
  Destroy();
  if (!scene().Exists<RankingPanel>()) RankingPanel::Open(game());
}

void RankingOpener::Request(Game& game) {
  if (!game.engine.HasCurrentScene()) return;
  Scene& scene = game.engine.scene();
  Google_Play* gp = Google_Play::Of(game);
  if (!gp) return;
  RankingOpener* opener = scene.First<RankingOpener>();
  if (!opener) opener = scene.Create<RankingOpener>();
  gp->EnsureSignedInFor(opener, kOpenRanking);
}

}  // namespace zel
