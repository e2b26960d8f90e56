#pragma once
#include "core/GameObject.h"
#include "engine/Handle.h"

namespace zel {

// What both rate-app panels share: they fade in over 0.5 s on creation, give their two
// buttons their alpha, and after a click fade out over 0.5 s and go with their buttons.
class RateAppPanelBase : public GameObject {
 public:
  static constexpr int kDepth = 150;  // over the game room's panels

  void OnCreate() override;
  void OnStep() override;
  void OnDestroy() override;

  virtual void CreateButtons() = 0;
  void SyncButtonsAlpha();
  void Close();

  int apear_animation = 1;
  int disapear_animation = 0;
  double alpha_speed = 2;

 protected:
  Handle<Object> accept_, decline_;
};

}  // namespace zel
