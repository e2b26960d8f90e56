/*
 * Carries a server ad's presenter from creation to removal. A timer ends a presenter that is still
 * not ready after 60 seconds. A press sets isPressed, leaving clears it, and a release while it is
 * set leads to HandleAdClick, which acts only with a record present and AdIsReadyToShow at 1.
 */
#include "ads/Ad_BaseObject.h"

#include "ads/AdLink.h"
#include "ads/ServerAdsData.h"
#include "core/Analytics.h"
#include "engine/Constants.h"

namespace zel {

bool AdPictureExists(Game& game, const std::string& name) {
  return !name.empty() && game.assets.HasPicture(name);
}

void Ad_BaseObject::OnCreate() {
  persistent = true;
  SetTimer(kLifeTimer, SecondsToFrames(WaitingTimeTilObjecDestroy));
  SetUpPresenter();
}

void Ad_BaseObject::OnTimer(int n) {
  if (n == kLifeTimer && AdIsReadyToShow == 0) Destroy();
}

bool ConsentPanelIn(Scene& scene) {
  // The overlays of the scene are searched anew on every call, so the answer follows the panel as
  // it opens and closes.
  for (MenuOverlay* o : scene.All<MenuOverlay>())
    if (o->overlay_kind() == MenuOverlayKind::RODO_InfoPanel) return true;
  return false;
}

bool Ad_BaseObject::ConsentPanelUp() const {
  return ConsentPanelIn(scene());
}

bool Ad_BaseObject::AcceptsPress(double, double) {
  return !ConsentPanelUp();
}

void Ad_BaseObject::OnPress(double px, double py) {
  if (AcceptsPress(px, py)) isPressed = 1;
}

void Ad_BaseObject::OnLeave() {
  isPressed = 0;
}

void Ad_BaseObject::OnRelease(double, double) {
  // Asked again here because the consent panel can open between the press and the release.
  if (ConsentPanelUp()) return;
  if (isPressed) {
    isPressed = 0;
    HandleAdClick();
  }
}

void Ad_BaseObject::SendClickEvent() {
  Analytics_SendEvent(game(), "Server_Ads_Clicked", AdDataTransferObject->AdName);
}

void Ad_BaseObject::HandleAdClick() {
  if (!AdDataTransferObject || AdIsReadyToShow != 1) return;
  // Recorded before the link test, so a tapped ad without a link counts as watched too.
  RecordAdWatched(game(), AdDataTransferObject->AdName);
  if (AdDataTransferObject->has_url) {
    SendClickEvent();
    StartFadeOut();
    OpenAdLink(game(), AdDataTransferObject->AddressUrl);
  }
}

void Ad_BaseObject::OnDestroy() {
  if (!AdDataTransferObject) return;
  Assets& assets = game().assets;
  for (const std::string* name :
       {&AdDataTransferObject->AdImage, &AdDataTransferObject->ButtonPressedImage,
        &AdDataTransferObject->ButtonReleasedImage})
    if (!name->empty()) assets.RemovePicture(*name);
  AdDataTransferObject.reset();
}

}  // namespace zel
