#pragma once
#include "core/ui/KitButton.h"

namespace zel {

// The options panel's fixed cross-promotion banner: one of five frames, chosen once, and the
// store page of the product that frame shows.
class Ad_Panel : public KitButton {
 public:
  static constexpr const char* kSprite = "spr_options_banner";

  void OnCreate() override;
  bool InputAllowed() override;
  void OnClick() override { OpenPromotedProduct(); }
  void OpenPromotedProduct();
  // The link of a frame: frames 0-1, 2-3 and 4 promote three products.
  const std::string& LinkOfFrame(int f) const;
};

}  // namespace zel
