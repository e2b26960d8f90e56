/*
 * Answers the menus' input questions by looking at the current scene's objects at the moment of
 * the call. CurrentScene supplies the scene or null, AnyShown searches its MenuOverlay objects for
 * the given kinds, and the public gates turn that result into their answers. The sign-in overlay
 * check is shared by the main menu gate and the name and avatar gate.
 */
#include "core/ui/MenuGates.h"

#include <initializer_list>

#include "core/Game.h"
#include "core/SceneCovers.h"
#include "core/ui/MenuOverlay.h"

namespace zel {

namespace {

Scene* CurrentScene(Game& game) {
  return game.engine.HasCurrentScene() ? &game.engine.scene() : nullptr;
}

// A matching kind is not enough: the object must also report OverlayShown, so one that exists but
// shows nothing blocks nothing. Without a scene the answer is false.
bool AnyShown(Game& game, std::initializer_list<MenuOverlayKind> kinds) {
  Scene* scene = CurrentScene(game);
  if (!scene) return false;
  for (MenuOverlay* o : scene->All<MenuOverlay>())
    for (MenuOverlayKind k : kinds)
      if (o->overlay_kind() == k && o->OverlayShown()) return true;
  return false;
}

}  // namespace

int exists_google_play_or_facebook_overlay(Game& game) {
  return AnyShown(game, {MenuOverlayKind::Google_Play, MenuOverlayKind::Facebook}) ? 1 : 0;
}

// Without a scene this gate is closed, while OptionsPanelControllEnable answers 1 then, because
// AnyShown finds nothing.
int MainMenuControllEnable(Game& game) {
  Scene* scene = CurrentScene(game);
  if (!scene) return 0;
  if (exists_google_play_or_facebook_overlay(game)) return 0;
  if (AnyShown(game, {MenuOverlayKind::RODO_InfoPanel, MenuOverlayKind::NoNetworkPopUp,
                      MenuOverlayKind::Change_Name, MenuOverlayKind::ChooseGender_Panel,
                      MenuOverlayKind::Options_Panel, MenuOverlayKind::LadyFullScreen,
                      MenuOverlayKind::Server_FullScreenAd, MenuOverlayKind::RankingPanel,
                      MenuOverlayKind::TimeOutPopUp, MenuOverlayKind::InviteFriendsPanel}))
    return 0;
  if (scene->Exists<LeaveRoomAnimation>() || scene->Exists<EnterRoomAnimation>()) return 0;
  // Blockers are not MenuOverlay objects, so AnyShown cannot see them; each decides through
  // BlocksMainMenu, and its mere presence does not shut the menu.
  for (MenuBlocker* b : scene->All<MenuBlocker>())
    if (b->BlocksMainMenu()) return 0;
  return 1;
}

int OptionsPanelControllEnable(Game& game) {
  return AnyShown(game, {MenuOverlayKind::OptionsPrivacyPanel, MenuOverlayKind::RODO_InfoPanel,
                         MenuOverlayKind::RODO_WithholdConsents})
             ? 0
             : 1;
}

int exists_change_name_or_change_avatar(Game& game) {
  if (exists_google_play_or_facebook_overlay(game)) return 1;
  return AnyShown(game, {MenuOverlayKind::NoNetworkPopUp, MenuOverlayKind::ChooseGender_Panel,
                         MenuOverlayKind::Change_Name})
             ? 1
             : 0;
}

bool WebModeSearchRunning(Game& game) {
  Scene* scene = CurrentScene(game);
  return scene && scene->Exists<WebSearchSeat>();
}

bool ProfileChooserOpen(Game& game) {
  return AnyShown(game, {MenuOverlayKind::ChooseGender_Panel});
}

bool MultiPlayerMenuOpen(Game& game) {
  return AnyShown(game, {MenuOverlayKind::MultiPlayerMenu});
}

}  // namespace zel
