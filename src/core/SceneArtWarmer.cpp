#include "core/SceneArtWarmer.h"

#include <algorithm>
#include <set>

#include "core/SceneCovers.h"

namespace zel {

void SceneArtWarmer::OnCreate() {
  visible = false;
}

void SceneArtWarmer::ListWork() {
  listed_ = true;
  pending_ = ArtKeptWarm(game(), world_);
  std::set<std::string> kept;
  for (const ArtAtScale& a : pending_) kept.insert(a.sprite);
  // The scenes out of reach from here are the other worlds' maps: what only they use can go.
  const std::vector<std::string> reachable = ScenesKeptWarm(game(), world_);
  for (const std::string& s : game().engine.SceneNames()) {
    if (std::find(reachable.begin(), reachable.end(), s) != reachable.end()) continue;
    for (const std::string& sprite : game().engine.SceneArt(s))
      if (kept.count(sprite) == 0) game().assets.Release(sprite);
  }
}

void SceneArtWarmer::OnStep() {
  if (scene().Exists<SceneCover>()) return;
  if (!listed_) ListWork();
  while (next_ < pending_.size()) {
    const ArtAtScale& a = pending_[next_++];
    if (game().assets.Warm(a.sprite, a.scale) > 0) return;  // one sprite a frame
  }
  Destroy();
}

}  // namespace zel
