/*
 * Shows the splash and the logo under a clearing cover, then goes on to the current world's map.
 * OnCreate sets the first timer to 2.7 s: 1 / 2 s for the cover to clear plus 2.2 s of splash.
 * When it runs out, OnTimer makes the leaving cover and sets the second timer, which changes the
 * scene.
 */
#include "core/LogoController.h"

#include "core/Display.h"
#include "core/Globals.h"
#include "core/SceneCovers.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

namespace {
enum Timer { kHoldDone = 0, kLeave = 1 };
}

std::string LogoController::LogoSprite(const std::string& language) {
  return "spr_logo_" + language;
}

void LogoController::OnCreate() {
  ComputeViewportDimensions(game(), globals().DisplayWidth, globals().DisplayHeight, 0);
  scene().Create<EnterRoomAnimation>();
  logo = LogoSprite(globals().LanguageCode);
  // The cover's fade-out, then the splash itself.
  SetTimer(kHoldDone,
           SecondsToFrames(1.0 / EnterRoomAnimation::AnimationSpeed + time_to_show_logo));
}

void LogoController::OnTimer(int n) {
  if (n == kHoldDone) {
    scene().Create<LeaveRoomAnimation>();
    // The new cover is opaque after 1 / 4 = 0.25 s, so a wait of 0.4 s changes the scene behind a
    // full cover.
    SetTimer(kLeave, LeaveRoomAnimation::LeaveFrames());
  } else if (n == kLeave) {
    game().engine.GotoScene(GetRoomForCurrentWorld(game().userPreferences().currentWorld));
  }
}

void LogoController::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.DrawSprite(kSplashSprite, 0, v.x + v.w / 2, v.y + v.h / 2);
  canvas.DrawSprite(logo, 0, v.x + v.w / 2, v.y + v.h / 2);
}

}  // namespace zel
