#pragma once
#include <vector>

#include "core/Display.h"
#include "core/GameObject.h"

namespace zel {

// Keeps the art of the scenes a player can reach from a world ready at their scales: it
// makes what is still missing, one sprite a frame, and lets go of the art that only the
// maps left behind use. Start-up has usually made everything already, so it has work only
// after moving on to a new world. It waits while a scene cover is up, so that a scene
// change never pays for it, and removes itself when done.
class SceneArtWarmer : public GameObject {
 public:
  explicit SceneArtWarmer(int world) : world_(world) {}
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas&) override {}

 private:
  void ListWork();

  int world_;
  bool listed_ = false;
  std::vector<ArtAtScale> pending_;
  size_t next_ = 0;
};

}  // namespace zel
