#pragma once
#include "core/ui/KitButton.h"

namespace zel {

// The options button at the left of the top bar: opens the options panel over the map.
class OptionsButton : public KitButton {
 public:
  void OnCreate() override;
  bool InputAllowed() override;
  void OnClick() override;
};

}  // namespace zel
