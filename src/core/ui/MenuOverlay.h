#pragma once
#include "core/GameObject.h"

namespace zel {

// The modal things that open over the main menu and shut its input while they are up.
// The panels, popups and sign-in objects of the later layers derive from MenuOverlay with
// their kind, so the menu's gates see them without knowing their classes.
enum class MenuOverlayKind {
  RODO_InfoPanel,
  Google_Play,  // the sign-in objects count only while their dimmed overlay shows
  Facebook,
  NoNetworkPopUp,
  Change_Name,
  ChooseGender_Panel,
  Options_Panel,
  LadyFullScreen,
  Server_FullScreenAd,  // counts only once its images are in (AdIsReadyToShow)
  RankingPanel,
  TimeOutPopUp,
  InviteFriendsPanel,
  MultiPlayerMenu,
  OptionsPrivacyPanel,
  RODO_WithholdConsents,
  AdPresenter,  // the map figure and the after-level banner: they never shut the menu
};

class MenuOverlay : public GameObject {
 public:
  explicit MenuOverlay(MenuOverlayKind kind) : overlay_kind_(kind) {}
  MenuOverlayKind overlay_kind() const { return overlay_kind_; }
  // Whether the object blocks now. Most kinds block while they exist; the full-screen ad
  // answers AdIsReadyToShow, the sign-in objects whether their overlay's alpha is above 0.
  virtual bool OverlayShown() const { return true; }
  // The sign-in objects hide their overlay when the map's back key asks them to.
  virtual void HideSpinner() {}

 private:
  MenuOverlayKind overlay_kind_;
};

// A map object that is no panel but still shuts the main menu's input while it blocks: the
// new-world animation, the map on its way to the next world.
class MenuBlocker {
 public:
  virtual ~MenuBlocker() = default;
  virtual bool BlocksMainMenu() const = 0;
};

// A seat of a running web-mode search. While one stands, the top bar's options button takes
// no press: the search owns the screen until it starts a game or is cancelled.
class WebSearchSeat {
 public:
  virtual ~WebSearchSeat() = default;
};

}  // namespace zel
