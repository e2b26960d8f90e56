#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// The splash with the language's logo shown once between loading and the first map.
class LogoController : public GameObject {
 public:
  static constexpr double time_to_show_logo = 2.2;
  static constexpr const char* kSplashSprite = "spr_splash";
  static std::string LogoSprite(const std::string& language);
  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  std::string logo;
};

}  // namespace zel
