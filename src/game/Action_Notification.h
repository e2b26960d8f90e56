#pragma once
#include "core/GameObject.h"

namespace zel {

class Player;

// Shows an automatic seat's moves over the action panel, since bots and remote players use
// none of the room's widgets: its avatar when its turn starts, the piece it landed on, the
// letter it named, its pass and its solution. One per game, at the action panel's top-left
// corner; the notifications are placed relative to it.
class Action_Notification : public GameObject {
 public:
  // Places relative to the manager: 1 the avatar, 2 a landed cash or hint piece, 3 the
  // letter, the pass, the solution and (moved by kOtherPieceShift) any other piece.
  static constexpr double kPlace1X = 150, kPlace1Y = 188;
  static constexpr double kPlace2X = 408, kPlace2Y = 220;
  static constexpr double kPlace3X = 594, kPlace3Y = 188;
  static constexpr double kOtherPieceShiftX = -57, kOtherPieceShiftY = 41;
  static constexpr double kWaitingBelow = 200;

  double place1_x = kPlace1X, place1_y = kPlace1Y;
  double place2_x = kPlace2X, place2_y = kPlace2Y;
  double place3_x = kPlace3X, place3_y = kPlace3Y;

  void OnCreate() override;

  // By the state of the seat on turn: fades out what that move replaces and shows it.
  void ShowSeatAction(Player& seat);
  // Every notification and the waiting animation fade out.
  void HideAll();
  // At every turn start: the places go back to their defaults, and HideAll.
  void Reset();
  void ShowWaitingForFriend();
  // Every notification goes at once (the end panels).
  void RemoveAll();
};

}  // namespace zel
