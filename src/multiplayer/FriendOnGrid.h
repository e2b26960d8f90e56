#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "core/Record.h"
#include "core/ui/ui_GridItem.h"
#include "engine/Handle.h"
#include "online/PortraitDisc.h"

namespace zel {

class InviteFriendsPanel;

enum class FriendRowState { Add = 1, Selected = 2, Inactive = 3 };

// One Facebook friend in the invite panel: photo, name and a button that flips between
// add, selected and inactive. A tap on the row asks the panel to choose or un-choose it.
class FriendOnGrid : public ui_GridItem {
 public:
  static constexpr double kHeight = 110, kFlipSpeed = 8, kFadeSpeed = 2;

  FriendOnGrid(InviteFriendsPanel* panel, Record friend_record, int position);

  Record friendObject;
  int onGridId = 0;
  std::string name, image;
  FriendRowState currentState = FriendRowState::Add;
  double button_scale = 1;
  double row_width = 900;
  // The list's window, from the view's top (set by the panel).
  double clip_left = 0, clip_top = 0, clip_w = 0, clip_h = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  void OnTap() override;

  void LoadFriend();
  void FadeInRow() { fading_in_ = true; }
  void ApplyRowState(FriendRowState state);
  void FlipRowButton(FriendRowState state);
  // The friend's Facebook id as text.
  std::string FacebookId() const;
  // The picture the state button shows now (it changes halfway through a flip).
  const char* ButtonSprite() const;

 private:
  Handle<InviteFriendsPanel> panel_;
  PortraitDisc photo_;
  bool fading_in_ = false;
  bool shrinking_ = false;
  FriendRowState shown_ = FriendRowState::Add;
  double name_scale_ = 1;
};

}  // namespace zel
