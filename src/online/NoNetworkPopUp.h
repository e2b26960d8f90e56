#pragma once
#include <string>

#include "core/ui/MenuOverlay.h"
#include "engine/Handle.h"
#include "online/NetworkPopupKind.h"

namespace zel {

class NoNetworkPopUpButton;

// The modal notice that the game server stayed out of reach or reported a problem. At
// most one exists; it stays pinned to the view, fades in and out a fixed step a frame,
// and its one button leads out of what can no longer work.
class NoNetworkPopUp : public MenuOverlay {
 public:
  static constexpr double kFadeStep = 0.06;  // per frame
  static constexpr double kButtonBelow = 90;
  static constexpr double kLine1Above = 120, kLine2Above = 70;
  static constexpr double kLineWidth = 440, kLineMaxScale = 0.78;
  static constexpr int kDepth = 950'000;

  NoNetworkPopUp() : MenuOverlay(MenuOverlayKind::NoNetworkPopUp) {}

  // Made at the centre of the current view.
  static NoNetworkPopUp* CreateInView(Game& game);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // Operation 0.
  void CreateOkButton();
  // Operations 1, 2, 3: the kind, its two lines, and the fade-in.
  void ShowDisconnected() { Show(NetworkPopupKind::Disconnected, "disconnect_panel"); }
  void ShowNoInternet() { Show(NetworkPopupKind::NoInternet, "no_internet_panel"); }
  void ShowServerProblem() { Show(NetworkPopupKind::ServerProblem, "server_problem_panel"); }
  // The button's OK: fades popup and button out.
  void FadeOut();

  int textType = -1;
  double fade = 0;
  bool fading_in = false, fading_out = false;
  std::string line1, line2;
  // The scale both lines are drawn at: the one that fits the longer line.
  double LineScale();
  NoNetworkPopUpButton* button() const;

 private:
  void Show(NetworkPopupKind kind, const std::string& key);
  Handle<NoNetworkPopUpButton> button_;
};

}  // namespace zel
