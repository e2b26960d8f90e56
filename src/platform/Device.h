#pragma once
#include <ctime>
#include <string>

namespace zel {

// Facts about the device the game runs on, and the few things it asks the device to do.
class Device {
 public:
  virtual ~Device() = default;

  // "android", "ios" or "desktop".
  virtual std::string Os() const = 0;
  virtual bool IsDesktopBuild() const = 0;
  // Two-letter lower-case ISO 639-1 code.
  virtual std::string Language() const = 0;
  virtual int DisplayWidth() const = 0;
  virtual int DisplayHeight() const = 0;
  // Local calendar date and time.
  virtual std::tm LocalNow() const = 0;
  virtual bool NetworkUp() const = 0;
  virtual bool AppPaused() const = 0;
  // Keeps the display from dimming while the game runs.
  virtual void KeepScreenOn() = 0;
  // Opens a web or store page outside the game; false when it could not be handed on.
  virtual bool OpenLink(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace zel
