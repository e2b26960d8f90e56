#pragma once
#include <vector>

#include "core/ui/MenuOverlay.h"
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

class ui_GridView;
class FriendOnGrid;
class InviteFriendsPanel;
class SmallWaitingSpinner;

// The start button: grey and refusing presses while no friend is chosen.
class InviteFriendsButton : public PressTracker {
 public:
  static constexpr double kW = 360, kH = 120, kGreySpeed = 2.5;
  explicit InviteFriendsButton(InviteFriendsPanel* panel) : panel_(panel) {}
  double grey = 1;  // strength of the grey look
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  bool InputAllowed() override { return grey <= 0; }
  void OnClick() override;

 private:
  Handle<InviteFriendsPanel> panel_;
};

class InviteFriends_CloseButton : public PressTracker {
 public:
  static constexpr double kSize = 90;
  explicit InviteFriends_CloseButton(InviteFriendsPanel* panel) : panel_(panel) {}
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  bool TakesPress() const override;
  void OnClick() override;

 private:
  Handle<InviteFriendsPanel> panel_;
};

// The modal list of the user's Facebook friends, from which one to three are chosen for a
// new game that the server is asked to create. Its buttons and rows draw at its alpha.
class InviteFriendsPanel : public MenuOverlay {
 public:
  static constexpr int maxFriends = 3;
  static constexpr double kFadeSpeed = 2;
  static constexpr double kHeaderTop = 65, kListTop = 170, kListBottomGap = 220;
  static constexpr double kVeil = 0.8;
  static constexpr int kDepth = 860'000;

  InviteFriendsPanel() : MenuOverlay(MenuOverlayKind::InviteFriendsPanel) {}
  static InviteFriendsPanel* Open(Game& game);

  std::vector<Handle<FriendOnGrid>> selectedObjects;
  Handle<FriendOnGrid> currentSelected;
  bool fading_in = true, fading_out = false;
  double header_w = 900, header_h = 130;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnTimer(int n) override;
  void OnPress(double, double) override {}  // modal
  void OnBackUp() override { CloseInvitePanel(); }
  void OnDestroy() override;

  void StartInvitePanel();
  void BuildFriendGrid();
  void OpenGridWindow() { grid_window_open_ = true; }
  void CloseInvitePanel();
  void ToggleFriendSelection();
  void StartGameWithFriends();

  ui_GridView* grid() const;
  std::vector<FriendOnGrid*> Rows() const;
  bool Fading() const { return fading_in || fading_out; }
  double ListBottom() const;

 private:
  enum Timer { kLookAgain = 0 };
  Handle<ui_GridView> grid_;
  Handle<InviteFriendsButton> start_;
  Handle<InviteFriends_CloseButton> close_;
  Handle<SmallWaitingSpinner> spinner_;
  bool grid_window_open_ = false;
};

}  // namespace zel
