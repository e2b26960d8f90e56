#pragma once
#include "core/GameObject.h"

namespace zel {

// The options button at the left of the top bar. The options panel it opens comes later;
// until then it shows and takes no press.
class OptionsButton : public GameObject {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
