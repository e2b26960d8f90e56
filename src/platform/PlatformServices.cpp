/*
 * Builds the two ready-made sets of platform services and gives typed access to the scripted one.
 * Desktop and Scripted each fill all eight members of a fresh struct with concrete classes, which
 * callers then reach through the base interfaces. scripted() goes the other way and recovers the
 * concrete types by a runtime check, so it also works on a set with some members replaced.
 */
#include "platform/PlatformServices.h"

#include "platform/DesktopDevice.h"
#include "platform/ScriptedDevice.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopFacebook.h"
#include "platform/services/DesktopLocationPartner.h"
#include "platform/services/DesktopMessageDialog.h"
#include "platform/services/DesktopPush.h"
#include "platform/services/DesktopSignIn.h"
#include "platform/services/DesktopTextEntry.h"
#include "platform/services/ScriptedAnalytics.h"
#include "platform/services/ScriptedFacebook.h"
#include "platform/services/ScriptedLocationPartner.h"
#include "platform/services/ScriptedMessageDialog.h"
#include "platform/services/ScriptedPush.h"
#include "platform/services/ScriptedSignIn.h"
#include "platform/services/ScriptedTextEntry.h"

namespace zel {

// Only the device and the dialog are given the logger. The dialog stores the pointer, so log must
// outlive the returned set; with a null log its messages are dropped.
PlatformServices PlatformServices::Desktop(Logger* log) {
  PlatformServices s;
  s.device = std::make_unique<DesktopDevice>(log);
  s.sign_in = std::make_unique<DesktopSignIn>();
  s.facebook = std::make_unique<DesktopFacebook>();
  s.push = std::make_unique<DesktopPush>();
  s.analytics = std::make_unique<DesktopAnalytics>();
  s.location = std::make_unique<DesktopLocationPartner>();
  s.dialog = std::make_unique<DesktopMessageDialog>(log);
  s.text_entry = std::make_unique<DesktopTextEntry>();
  return s;
}

PlatformServices PlatformServices::Scripted() {
  PlatformServices s;
  s.device = std::make_unique<ScriptedDevice>();
  s.sign_in = std::make_unique<ScriptedSignIn>();
  s.facebook = std::make_unique<ScriptedFacebook>();
  s.push = std::make_unique<ScriptedPush>();
  s.analytics = std::make_unique<ScriptedAnalytics>();
  s.location = std::make_unique<ScriptedLocationPartner>();
  s.dialog = std::make_unique<ScriptedMessageDialog>();
  s.text_entry = std::make_unique<ScriptedTextEntry>();
  return s;
}

// An empty member shows as nullptr too, so test a pointer before use. Fetch a new view after
// replacing a member; moving the whole struct keeps the pointers valid, as the objects stay put on
// the heap.
ScriptedServices PlatformServices::scripted() const {
  ScriptedServices v;
  v.device = dynamic_cast<ScriptedDevice*>(device.get());
  v.sign_in = dynamic_cast<ScriptedSignIn*>(sign_in.get());
  v.facebook = dynamic_cast<ScriptedFacebook*>(facebook.get());
  v.push = dynamic_cast<ScriptedPush*>(push.get());
  v.analytics = dynamic_cast<ScriptedAnalytics*>(analytics.get());
  v.location = dynamic_cast<ScriptedLocationPartner*>(location.get());
  v.dialog = dynamic_cast<ScriptedMessageDialog*>(dialog.get());
  v.text_entry = dynamic_cast<ScriptedTextEntry*>(text_entry.get());
  return v;
}

}  // namespace zel
