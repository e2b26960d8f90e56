#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

namespace zel {

// A device a test sets up fact by fact and reads back what the game asked of it.
class ScriptedDevice final : public Device {
 public:
  ScriptedDevice();

  // --- facts ---
  std::string os = "desktop";
  bool desktop_build = true;
  std::string language = "pl";
  int display_width = 480;
  int display_height = 854;
  std::tm now{};  // 2026-12-27 12:00:00
  bool network_up = true;
  bool app_paused = false;
  bool open_link_result = true;

  // --- what the game asked for ---
  std::vector<std::string> opened_links;
  int keep_screen_on_calls = 0;
  int quit_calls = 0;

  std::string Os() const override { return os; }
  bool IsDesktopBuild() const override { return desktop_build; }
  std::string Language() const override { return language; }
  int DisplayWidth() const override { return display_width; }
  int DisplayHeight() const override { return display_height; }
  std::tm LocalNow() const override { return now; }
  bool NetworkUp() const override { return network_up; }
  bool AppPaused() const override { return app_paused; }
  void KeepScreenOn() override { ++keep_screen_on_calls; }
  bool OpenLink(const std::string& url) override;
  void Quit() override { ++quit_calls; }
  bool QuitRequested() const override { return quit_calls > 0; }

  // Sets now to that local date and time (month 1..12); the weekday and day of the year
  // are filled in.
  void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
};

}  // namespace zel
