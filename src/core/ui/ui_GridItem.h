#pragma once
#include "core/GameObject.h"

namespace zel {

// An object that a ui_GridView lays out; a short touch on it runs OnTap. Its area is its
// hit area (SetHitBox or its art).
class ui_GridItem : public GameObject {
 public:
  virtual void OnTap() {}
};

}  // namespace zel
