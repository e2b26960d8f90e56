#pragma once

namespace zel {

class Game;
class Object;
class Scene;

// The ad-data client as start-up and the game room reach it through the ads layer.
Object* CreateServerAdsControllerIn(Scene& scene);
void SendServerAdsLevelFinished(Game& game);

}  // namespace zel
