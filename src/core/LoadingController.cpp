#include "core/LoadingController.h"

#include <algorithm>

#include "core/Display.h"
#include "core/Globals.h"
#include "core/InitGlobals.h"
#include "core/SceneCovers.h"
#include "core/Utilities.h"
#include "core/services/OnlineClient.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
enum Timer { kWarmUp = 0, kLeave = 1 };
constexpr int kWarmUpFrames = 10;
}  // namespace

void LoadingController::OnCreate() {
  game().device().KeepScreenOn();
  InitGlobals(game());
  ComputeViewportDimensions(game(), globals().DisplayWidth, globals().DisplayHeight, 0);
  SetTimer(kWarmUp, kWarmUpFrames);
  PlaySound(game(), "StartupJingle", 0);
}

void LoadingController::OnTimer(int n) {
  if (n == kWarmUp) {
    PreloadTextures(game());
    StartSignIn();
  } else if (n == kLeave) {
    game().engine.GotoScene("Logo");
  }
}

void LoadingController::StartSignIn() {
  // Without a sign-in service the road ends at once.
  if (!game().online().StartSignIn(game(), scene())) FinishLoading();
}

void LoadingController::FinishLoading() {
  // Not guarded against repeats: every call makes a cover and restarts the wait, so the
  // scene changes 0.4 s after the last call.
  scene().Create<LeaveRoomAnimation>();
  SetTimer(kLeave, LeaveRoomAnimation::LeaveFrames());
}

void FinishLoadingIfLoading(Game& game) {
  if (!game.engine.HasCurrentScene()) return;
  if (auto* lc = game.engine.scene().First<LoadingController>()) lc->FinishLoading();
}

void EnterLoadingRoomAndroidAnimation::OnCreate() {
  depth = 1'000'001;
}

void EnterLoadingRoomAndroidAnimation::OnStep() {
  opacity = std::max(0.0, opacity - 3 * delta_time_sec(game()));
  if (opacity <= 0) Destroy();
}

void EnterLoadingRoomAndroidAnimation::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), opacity);
}

}  // namespace zel
