#pragma once
#include <string>

#include "core/GameObject.h"
#include "game/Player.h"

namespace zel {

// The bottom area of the room, for the whole game: a caption for the seat on turn, a strip
// in that seat's colour on its top edge, and a prize panel behind it that rises with the
// value of the landed piece while a consonant is to be picked. It grows upward to make room
// for the solving keyboard and opens it.
class Action_Background : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_action_panel";
  static constexpr const char* kStripPrefix = "spr_bg_menu_top_";
  static constexpr const char* kDefaultStrip = "spr_bg_menu_top_default";
  static constexpr const char* kPrizeSprite = "spr_prize_panel";
  static constexpr double kRestHeight = 415, kWidth = 720;
  static constexpr double kGrowSpeed = 180;     // units per second
  static constexpr double kStripFadeSpeed = 4;  // per second
  static constexpr double kStripHeight = 16;
  static constexpr double kPrizeTop = 98, kPrizeStep = 4;        // units, units per frame
  static constexpr double kPrizeWidth = 460, kPrizeHeight = 98;  // laid out for this art
  // The prize stands in the tab's upper band; the caption, fitted to fewer units than the
  // tab is wide, crosses its lower band, so both read on the tab while it is up.
  static constexpr double kPrizeValueDrop = 30, kPrizeTextWidth = 400;
  static constexpr double kPrizeTextScale = 0.6;
  static constexpr double kCaptionRise = 30, kCaptionWidth = 430;
  // How far the caption's letters reach below its middle at scale 1 (descenders), and the
  // least gap between them and the art's top.
  static constexpr double kCaptionDescent = 13, kCaptionClearance = 5;

  int current_height = 0;
  int max_height = 87;
  double bg_scale = 1;
  bool show = false, hide = false;
  std::string image_top, prev_image_top;
  double strip_alpha = 1;
  int seat_colour_id = -1, prev_seat_colour_id = -1;  // strips drawn without art
  std::string to_draw_message;
  double textScale = 1;
  double prizePanelOffset = kPrizeHeight;
  std::string prizePanelText;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // The scale the panel art is drawn at: larger in a language whose solving keyboard has
  // five rows, so the grown panel holds them.
  static double PanelScale(Game& game);

  void ShowSeatStrip();
  void ExpandForSolving();
  void Collapse();
  // The consonant keyboard keeps the prize panel rising while it slides in and sends it
  // down when it has slid away.
  void PrizePanelSlideIn();
  void PrizePanelSlideOut();
  double prize_width() const { return prize_w_; }
  double prize_height() const { return prize_h_; }
  // The tab's top edge now, and where the prize and the caption are drawn.
  double prize_top() const { return y - kPrizeTop + prizePanelOffset; }
  double prize_text_y() const { return prize_top() + kPrizeValueDrop; }
  // The caption rides 30 units above the panel as it grows, but keeps clear of the art's
  // top edge, which rises faster than that where the art is drawn larger.
  double caption_y() const;
  double art_top() const { return y - current_height * bg_scale; }
  double prize_text_scale = kPrizeTextScale;

 private:
  void UpdateCaption();
  void DrawStrip(Canvas& canvas, const std::string& art, int colour_id, double top, double a);

  std::string your_move_, solve_, buy_vowel_, choose_letter_;
  bool prize_in_ = false, prize_out_ = false;
  double prize_w_ = kPrizeWidth, prize_h_ = kPrizeHeight;
  // The seat that asked to solve: the keyboard opens only while it still holds the turn.
  Handle<Player> solver_;
};

}  // namespace zel
