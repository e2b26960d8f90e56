#pragma once
#include <string>

#include "core/ui/BackButton.h"

namespace zel {

// What the buttons of the end panels share: a kit button (grey while pressed, a release over
// it clicks) drawn with its art, or a rounded plate until the art is there, and a localized
// text in white fitted to its width. Its hit area is the art's box (or the plate's) centred
// on its place.
class EndPanelButton : public BackButton {
 public:
  std::string text_key;
  std::string font;
  double text_width = 200, text_max_scale = 1;
  double text_offset_x = 0;
  double text_alpha = 1;  // times the button's alpha
  double plate_width = 300, plate_height = 110;
  Color plate_colour = Color::Rgb(39, 174, 96);

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

 protected:
  // Set by the subclass before OnCreate runs here.
  void Configure(std::string art, std::string key, std::string text_font, double width,
                 double max_scale);
};

// Single player's win: the level's next sentence when it needs more, else the map.
class Win_Button : public EndPanelButton {
 public:
  static constexpr const char* kSprite = "spr_finish_panel_forward_button";
  static constexpr double kTextOffsetX = -26;
  void OnCreate() override;
  void OnClick() override { Press(); }
  void Press();
};

// A bot solved: back to the map. Its text dims to half once pressed.
class Lose_Button : public EndPanelButton {
 public:
  static constexpr const char* kSprite = "spr_finish_panel_play_again_button";
  void OnCreate() override;
  void OnClick() override { Press(); }
  void Press();
};

// Hot seat: the same players again.
class Rematch_Button : public EndPanelButton {
 public:
  static constexpr const char* kSprite = "spr_hot_seat_rematch_button";
  void OnCreate() override;
  void OnClick() override { Press(); }
  void Press();
};

// Hot seat and online: back to the map.
class Back_Button2 : public EndPanelButton {
 public:
  static constexpr const char* kSprite = "spr_hot_seat_back_button";
  void OnCreate() override;
  void OnClick() override { Press(); }
  void Press();
};

}  // namespace zel
