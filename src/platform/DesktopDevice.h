#pragma once
#include <string>

#include "engine/Logger.h"
#include "platform/Device.h"

namespace zel {

// The desktop build: a 480 x 854 window, the language of the user's locale, the real
// clock, and links handed to the desktop's opener program.
class DesktopDevice final : public Device {
 public:
  // opener is the program that gets the link as its one argument.
  explicit DesktopDevice(Logger* log, std::string opener = "xdg-open");

  std::string Os() const override { return "desktop"; }
  bool IsDesktopBuild() const override { return true; }
  std::string Language() const override { return language_; }
  int DisplayWidth() const override { return 480; }
  int DisplayHeight() const override { return 854; }
  std::tm LocalNow() const override;
  bool NetworkUp() const override { return true; }
  bool AppPaused() const override { return false; }
  void KeepScreenOn() override {}
  // Only http and https links; the opener runs without a shell, so nothing in the link is
  // ever interpreted.
  bool OpenLink(const std::string& url) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

  // The language of locale settings as LC_ALL and LANG hold them ("pt_BR.UTF-8" -> "pt");
  // LC_ALL wins when it names a language; "pl" when neither does ("C", unset).
  static std::string LanguageFromLocale(const char* lc_all, const char* lang);
  // Whether a link may be handed to the opener.
  static bool IsWebLink(const std::string& url);

 private:
  Logger* log_;
  std::string opener_;
  std::string language_;
  bool quit_ = false;
};

}  // namespace zel
