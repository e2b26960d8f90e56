/*
 * Turns the state of the seat on turn into notifications placed relative to this object. Each move
 * first asks the notifications it replaces to fade, then creates its own, so the new one is not
 * caught by that request. The faded ones remove themselves later, so old and new overlap for a
 * moment.
 */
#include "game/Action_Notification.h"

#include "core/Wheels.h"
#include "game/Action_Notification_Letter.h"
#include "game/Action_Notification_Pass.h"
#include "game/Action_Notification_Player.h"
#include "game/Action_Notification_Solve.h"
#include "game/Action_Notification_Wheel_Piece.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Player.h"
#include "game/Waiting_For_Player.h"

namespace zel {

namespace {

// Asks each object of type T in the scene to fade; none is destroyed here, and an empty scene is
// fine.
template <class T>
void FadeOutAll(Scene& scene) {
  for (T* n : scene.All<T>()) n->FadeOut();
}

}  // namespace

void Action_Notification::OnCreate() {
  depth = GameRoomDepth::Notifications;
}

// States without a case show nothing and leave what is on screen.
void Action_Notification::ShowSeatAction(Player& seat) {
  Scene& s = scene();
  switch (seat.state) {
    case SeatActionState::ReplayStarted:
      FadeOutAll<Waiting_For_Player>(s);
      break;
    case SeatActionState::TurnStarted:
      FadeOutAll<Action_Notification_Player>(s);
      FadeOutAll<Action_Notification_Wheel_Piece>(s);
      FadeOutAll<Action_Notification_Letter>(s);
      FadeOutAll<Action_Notification_Pass>(s);
      FadeOutAll<Action_Notification_Solve>(s);
      s.CreateAt<Action_Notification_Player>(x + place1_x, y + place1_y);
      break;
    case SeatActionState::WheelStopped: {
      FadeOutAll<Action_Notification_Letter>(s);
      const Game_Controller* c = s.First<Game_Controller>();
      // The controller's prize decides the place, with the seat's own result used only when there
      // is no controller. By default cash and hints go to (408, 220) and other pieces to (594 -
      // 57, 188 + 41) = (537, 229).
      const CashType type = CashTypeOf(c ? c->wheel_prize : seat.action_result);
      if (type == CashType::Wheel_Cash || type == CashType::Wheel_Hint)
        s.CreateAt<Action_Notification_Wheel_Piece>(x + place2_x, y + place2_y);
      else
        s.CreateAt<Action_Notification_Wheel_Piece>(x + place3_x + kOtherPieceShiftX,
                                                    y + place3_y + kOtherPieceShiftY);
      break;
    }
    case SeatActionState::VowelPicked:
      FadeOutAll<Action_Notification_Wheel_Piece>(s);
      FadeOutAll<Action_Notification_Letter>(s);
      s.CreateAt<Action_Notification_Letter>(x + place3_x, y + place3_y);
      break;
    // Unlike a vowel, a consonant leaves the landed piece up beside the letter. The letter card
    // reads the board when it is created, so the board must already hold this pick.
    case SeatActionState::ConsonantPicked:
      FadeOutAll<Action_Notification_Letter>(s);
      s.CreateAt<Action_Notification_Letter>(x + place3_x, y + place3_y);
      break;
    case SeatActionState::TurnPassed:
      FadeOutAll<Action_Notification_Wheel_Piece>(s);
      FadeOutAll<Action_Notification_Letter>(s);
      FadeOutAll<Action_Notification_Pass>(s);
      FadeOutAll<Action_Notification_Solve>(s);
      s.CreateAt<Action_Notification_Pass>(x + place3_x, y + place3_y);
      break;
    case SeatActionState::SolutionSubmitted:
      FadeOutAll<Action_Notification_Wheel_Piece>(s);
      FadeOutAll<Action_Notification_Letter>(s);
      s.CreateAt<Action_Notification_Solve>(x + place3_x, y + place3_y);
      break;
    default:
      break;
  }
}

void Action_Notification::HideAll() {
  FadeOutAll<Action_Notification_Base>(scene());
}

// The places are public and can be moved during a turn, so they are restored before the next
// notifications are placed by them.
void Action_Notification::Reset() {
  place1_x = kPlace1X;
  place1_y = kPlace1Y;
  place2_x = kPlace2X;
  place2_y = kPlace2Y;
  place3_x = kPlace3X;
  place3_y = kPlace3Y;
  HideAll();
}

// A second call does nothing while one exists, even if it is fading. It is centred on the view's
// width rather than on this object's x.
void Action_Notification::ShowWaitingForFriend() {
  if (scene().Exists<Waiting_For_Player>()) return;
  scene().CreateAt<Waiting_For_Player>(scene().view().w / 2, y + kWaitingBelow);
}

// Skips the fade that HideAll gives, so nothing lingers over what comes next.
void Action_Notification::RemoveAll() {
  for (Action_Notification_Base* n : scene().All<Action_Notification_Base>()) n->Destroy();
}

}  // namespace zel
