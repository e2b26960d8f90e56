#pragma once
#include "core/GameObject.h"

namespace zel {

// The player's money in the middle of the top bar. The ranking it opens comes with the
// server issue; until then it shows and takes no press.
class CashPanel : public GameObject {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
