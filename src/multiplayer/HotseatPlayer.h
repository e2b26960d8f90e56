#pragma once
#include <string>

#include "core/ui/PressTracker.h"
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "multiplayer/MenuScreenPart.h"
#include "multiplayer/SeatEntry.h"

namespace zel {

class DeletePlayerObject;

// One seat of the hot-seat screen: taken (portrait, colour frame, name and a small remove
// button) or empty (a plus picture that adds a player when tapped). Its origin is the top-left
// corner of its colour frame; portrait, frame and name are drawn at `scale` about the frame's
// middle and at `alpha`, the plus picture at 1 - alpha for both.
class HotseatPlayer : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kPopStep = 0.08;      // add and remove animations, per frame
  static constexpr double kNameFadeStep = 0.1;  // per frame, each way
  static constexpr double kSlideSpeed = 50;     // per frame, until close to its place
  static constexpr double kSlowingDistance = 150;
  static constexpr const char* kPlusSprite = "spr_hotseat_add_player";
  static constexpr const char* kDiscSprite = "spr_avatar_white_disc";

  enum SeatColour playerColor = SeatColour::Blue;
  int colorId = 0;
  int ready = 0;
  int gender = 1;
  std::string avatar;  // portrait sprite; kept while the seat is empty
  std::string playerName, newPlayerName;
  double playerNameAlpha = 1;
  int updateName = 0, updatingNameFadeOut = 0;
  double scale = 0;
  int animatingPopUp = 0, animatingHide = 0;
  double finalPosX = 0;
  int animatingSlideIn = 0;
  Handle<DeletePlayerObject> deletePlayerButton;

  HotseatPlayer(enum SeatColour colour, int taken, int gender, std::string name,
                double slide_delay);

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  void InitHotSeatSeat();
  void CreateDeleteButton();
  void AddPlayer();
  void RemovePlayer();
  // Renames all four seats of the menu: the taken ones 1, 2, ... from the left.
  void RenumberPlayers();

  double FrameWidth() const;
  double FrameHeight() const;
  std::string FrameSprite() const;
  // The scale every seat's name is drawn at (times the seat's own scale).
  double NameScale() const;
  TextStyle NameStyle() const;

 private:
  static constexpr int kSlideInTimer = 0;
  void StepSlideIn();
  void StepName();
  // The shown name moves to `name` with the name fade, or is kept when it is the same.
  void ChangeName(const std::string& name);

  double slide_delay_;
  double name_dy_ = 0;  // from the band's middle to where the names are drawn, unscaled
};

}  // namespace zel
