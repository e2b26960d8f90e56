/*
 * Holds a loaded ad off screen until a sentence is solved, then fades it in at the top of the
 * view. Once its picture is there, each start of a "Level" scene sets a short timer, after which
 * the banner registers a callback with the Game_Controller. That callback places and shows the
 * banner, and the next scene start destroys it.
 */
#include "ads/AfterLevelBanner.h"

#include "ads/AdDepth.h"
#include "ads/AdLink.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/Game_Controller.h"
#include "game/Player.h"
#include "game/SentencePanel.h"

namespace zel {

void AfterLevelBanner::OnCreate() {
  Ad_BaseObject::OnCreate();
  // Must follow the base call, which sets the 60-second timer; this banner may have to wait longer
  // for a solved sentence.
  StopSelfDestruction();
}

void AfterLevelBanner::SetUpPresenter() {
  depth = AdDepth::Banner;
  x = -1000;
  y = -1000;
}

void AfterLevelBanner::ApplyLoadedImages() {
  if (!AdDataTransferObject || !AdPictureExists(game(), AdDataTransferObject->AdImage)) {
    Destroy();
    return;
  }
  sprite = AdDataTransferObject->AdImage;
  const SpriteInfo* info = game().assets.Sprite(sprite);
  // The origin is the middle of the top edge, so x centres the picture and y is its top.
  game().assets.SetPictureOrigin(sprite, info->width / 2, 0);
  alpha = 0;
  xscale = yscale = globals().scaleUI;
  // The pictures may arrive in the middle of a level, after OnSceneStart has run, so registration
  // is scheduled from here as well.
  ScheduleRegistration();
}

void AfterLevelBanner::OnSceneStart() {
  // A banner that was shown ends with the game room it was shown in.
  if (wasShowed) {
    Destroy();
    return;
  }
  ScheduleRegistration();
}

void AfterLevelBanner::ScheduleRegistration() {
  if (scene().name() == "Level") SetTimer(kRegisterTimer, 2);
}

void AfterLevelBanner::OnTimer(int n) {
  if (n == kRegisterTimer) RegisterAsEventsReceiver();
  Ad_BaseObject::OnTimer(n);
}

void AfterLevelBanner::RegisterAsEventsReceiver() {
  if (Game_Controller* gc = scene().First<Game_Controller>())
    gc->RegisterEventReceiver(*this, [this] { ShowAfterSolve(); });
}

void AfterLevelBanner::ShowAfterSolve() {
  Scene& s = scene();
  if (Game_Controller* gc = s.First<Game_Controller>())
    for (const Handle<Player>& seat : gc->players)
      if (Player* p = seat.get()) p->disapear_animation = 1;
  x = s.view().x + s.view().w / 2;
  y = s.view().y + adToShowPositionY;
  apearAnimation = 1;
  AdIsReadyToShow = 1;
  // Tells the next OnSceneStart to destroy the banner instead of registering it again.
  wasShowed = 1;
  if (SentencePanel* board = s.First<SentencePanel>()) board->playMoveDownAnimation = 1;
}

void AfterLevelBanner::OnStep() {
  if (!apearAnimation) return;
  // At a speed of 2 alpha a second the fade-in takes half a second.
  alpha = std::min(1.0, alpha + apearAnimationSpeed * delta_time_sec(game()));
  if (alpha >= 1) apearAnimation = 0;
}

void AfterLevelBanner::OnDraw(Canvas& canvas) {
  if (AdIsReadyToShow != 1 || sprite.empty()) return;
  Ad_BaseObject::OnDraw(canvas);
}

void AfterLevelBanner::HandleAdClick() {
  if (!AdDataTransferObject || AdIsReadyToShow != 1 || !AdDataTransferObject->has_url) return;
  SendClickEvent();
  OpenAdLink(game(), AdDataTransferObject->AddressUrl);
}

}  // namespace zel
