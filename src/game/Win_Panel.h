#pragma once
#include <string>

#include "core/GameObject.h"
#include "engine/Color.h"

namespace zel {

class Player;
class Win_Button;

// The end panel after a human's solve in single player and hot seat, and after any solve
// online (it then shows the winner). It rises over the bottom of the room, clears the
// game's controls while it is up, and in single player counts the money won up to the
// money with the win bonus.
class Win_Panel : public GameObject {
 public:
  static constexpr double kFadePerSecond = 1;
  static constexpr double kMoneyFrom = 0.7, kMoneyTo = 0.9;
  static constexpr double kMoneyGrowPerSecond = 0.5, kMoneyShrinkPerSecond = 0.1;
  static constexpr double kMoneyFontScale = 0.66;
  static constexpr Color kMoneyGold = Color::Rgb(247, 188, 29);
  static constexpr const char* kBackTopSprite = "spr_finish_panel_back_top";
  static constexpr const char* kBackBottomSprite = "spr_finish_panel_back_bottom";
  static constexpr const char* kWomanSprite = "spr_game_room_finish_panel_win_woman";

  enum class MoneyPhase { Waiting, Growing, Shrinking };

  bool show_money = false;
  bool show_winner = false;
  bool online = false;
  bool local_winner = false;  // online: this device's player solved
  std::string money_text;
  double money_scale = kMoneyFrom;
  Color money_colour = Color::White();
  MoneyPhase money_phase = MoneyPhase::Waiting;
  // The solver as it was when the game ended.
  int winner_id = -1;
  std::string winner_name, winner_portrait;
  long long winner_money = 0;
  Handle<Win_Button> win_button;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  void StepMoney();
  void DrawWinner(Canvas& canvas, double w, double h, double a);
  int grow_frames_ = 0;
};

}  // namespace zel
