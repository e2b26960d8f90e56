#pragma once
#include <memory>

#include "engine/Logger.h"
#include "platform/Device.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FacebookService.h"
#include "platform/services/LocationPartner.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/PlatformSignIn.h"
#include "platform/services/PushService.h"
#include "platform/services/TextEntry.h"

namespace zel {

class ScriptedDevice;
class ScriptedSignIn;
class ScriptedFacebook;
class ScriptedPush;
class ScriptedAnalytics;
class ScriptedLocationPartner;
class ScriptedMessageDialog;
class ScriptedTextEntry;

// Typed, non-owning view of the scripted members of a PlatformServices; a member of
// another kind shows as nullptr.
struct ScriptedServices {
  ScriptedDevice* device = nullptr;
  ScriptedSignIn* sign_in = nullptr;
  ScriptedFacebook* facebook = nullptr;
  ScriptedPush* push = nullptr;
  ScriptedAnalytics* analytics = nullptr;
  ScriptedLocationPartner* location = nullptr;
  ScriptedMessageDialog* dialog = nullptr;
  ScriptedTextEntry* text_entry = nullptr;
};

// The device and every platform service, owned together by one game context.
struct PlatformServices {
  std::unique_ptr<Device> device;
  std::unique_ptr<PlatformSignIn> sign_in;
  std::unique_ptr<FacebookService> facebook;
  std::unique_ptr<PushService> push;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<LocationPartner> location;
  std::unique_ptr<MessageDialog> dialog;
  std::unique_ptr<TextEntry> text_entry;

  // What the desktop build runs with.
  static PlatformServices Desktop(Logger* log);
  // Every member scripted; reach them typed through scripted().
  static PlatformServices Scripted();

  ScriptedServices scripted() const;
};

}  // namespace zel
