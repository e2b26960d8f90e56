#pragma once
#include <string>

#include "core/GameObject.h"
#include "online/PortraitDisc.h"

namespace zel {

// One portrait of the profile chooser: larger and brighter the nearer it stands to the
// middle of the view.
class Profile_Image : public GameObject {
 public:
  static constexpr double kMinScale = 0.7, kMinAlpha = 0.5;

  Profile_Image(int id, std::string portrait, double spacing)
      : ID(id), portrait_(std::move(portrait)), spacing_(spacing) {}

  int ID;
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  // By the distance from the view's centre.
  double ScaleFactor() const;
  double AlphaFactor() const;

 private:
  std::string portrait_;
  double spacing_;
  PortraitDisc disc_;
};

}  // namespace zel
