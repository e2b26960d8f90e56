#pragma once

namespace zel {

class Game;
class Scene;
class SceneLayout;

// Fills a world map scene after its scenery (level buttons, controller).
class WorldPopulator {
 public:
  virtual ~WorldPopulator() = default;

  // False: nothing filled the map, and the scene shows its scenery alone.
  virtual bool PopulateWorld(Game&, Scene&, int /*world*/, const SceneLayout&) { return false; }
};

}  // namespace zel
