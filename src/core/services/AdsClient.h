#pragma once

namespace zel {

class Game;
class Object;
class Scene;

// The ad-data client and the fixed cross-promotion banner. Until it is wired in there are no
// ads.
class AdsClient {
 public:
  virtual ~AdsClient() = default;

  // Creates the long-lived ads controller in the scene and returns it (or nullptr).
  virtual Object* CreateServerAdsController(Game&, Scene&) { return nullptr; }
  // A game room opened: the ad server counts a finished level.
  virtual void SendLevelFinished(Game&) {}
  // The options panel's banner, at (x, y) below the view top and drawn at `scale`; the panel
  // gives it its alpha. nullptr: no banner.
  virtual Object* CreateOptionsBanner(Game&, Scene&, double /*x*/, double /*y*/, double /*scale*/) {
    return nullptr;
  }
};

}  // namespace zel
