#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameObject.h"
#include "core/Record.h"
#include "engine/Canvas.h"
#include "game/SeatAction.h"
#include "game/SeatActionState.h"

namespace zel {

class Game_Controller;

// One seat of the game: portrait, name and money at the top of the room. It grows while it
// has the turn and carries the seat's latest action to the controller: whoever acts for the
// seat hands a SeatAction to Act, the controller checks it, writes `state` and
// `action_result` and runs ReportAction. This class is the human seat of single player and
// of hot seat; bots and network seats derive from it.
class Player : public GameObject {
 public:
  static constexpr double kFrameWidth = 164, kFrameHeight = 205;
  static constexpr double kDiscWidth = 164, kDiscHeight = 120;
  static constexpr double kPortraitSize = 120;
  static constexpr double kNameTop = 147, kMoneyTop = 182;
  static constexpr double kNameWidth = 140, kNameMaxScale = 0.55, kMoneyScale = 0.6;
  static constexpr const char* kDiscSprite = "spr_avatar_white_disc";

  ~Player() override;

  int state = SeatActionState::TurnStarted;
  Record action_result = "";  // a letter, 1 / 0, or a wheel piece record
  int isBot = 0;
  int isYourTurn = 0;
  int id_player = -1;
  std::string name;
  std::string profile_avatar;  // portrait sprite; "" for none
  int draw_surface_image = 0;
  std::string surface_image_source;  // the downloaded picture, by sprite name
  long long currentMoney = 0;
  std::string currentMoneyString;
  int boughtVowel = 0;
  int spinnedWheel = 0;
  int disapear_animation = 0;
  Handle<Game_Controller> game_controller;
  double current_scale = 1, zoom_in_scale = 1, zoom_out_scale = 0.8;
  std::string font_name1;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  void OnTimer(int n) override;

  // --- the seat interface; kinds override what differs ---
  virtual void InitSeat();
  virtual void BeginTurn() {}
  virtual void TakeStep() {}
  virtual void StopTurn() {}
  virtual void MakePictureAvatar();
  // Runs the controller's ProcessSeatAction on what the checked path wrote into `state`
  // and `action_result`. A seat kind that must see a finished move before it is applied
  // overrides this and calls the base when done.
  virtual void ReportAction();
  // Hands an action of this seat to the controller's checked path; true when accepted.
  bool Act(const SeatAction& action);
  // The same for a report made some time after its widget opened for `seat`: it is made
  // only while that seat still holds the turn, and dropped without a word otherwise.
  static bool ActIfStillOnTurn(const Handle<Player>& seat, const SeatAction& action);
  virtual void UpdateLayout();
  void ZoomIn();
  void ZoomOut();
  void RefreshMoney();

  // Frames before an automatic seat's next step, by the state it is in.
  int how_much_wait_before_next_step() const;
  // Arms the step timer of an automatic seat for the state it is in. When it runs out while
  // the seat holds the turn, TakeStep runs and the timer is armed again unless it stopped.
  void ArmStep();
  int step_frames_left() const { return TimerLeft(kStepTimer); }
  // The seat is the controller's seat on turn and knows it.
  bool HoldsTurn() const;

  // Where UpdateLayout put the parts (scene units), for drawing and for tests.
  double frame_x() const { return frame_x_; }
  double frame_y() const { return frame_y_; }
  double name_scale() const { return name_scale_; }
  bool zooming_in() const { return zoom_dir_ > 0; }
  bool zooming_out() const { return zoom_dir_ < 0; }

 protected:
  static constexpr int kStepTimer = 0;
  Game_Controller* controller() const;

 private:
  void DrawPicturePortrait(Canvas& canvas);
  void FreePicture();

  int zoom_dir_ = 0;  // +1 growing, -1 shrinking
  double frame_x_ = 0, frame_y_ = 0;
  double disc_x_ = 0, disc_y_ = 0;
  double portrait_x_ = 0, portrait_y_ = 0;
  double name_x_ = 0, name_y_ = 0, name_scale_ = 1, name_fit_ = 1;
  double money_x_ = 0, money_y_ = 0;
  double picture_scale_ = 1;
  double portrait_fit_ = 1;
  bool picture_dirty_ = false;
  RenderTarget picture_disc_;
};

}  // namespace zel
