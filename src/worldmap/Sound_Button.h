#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// A slide switch of the options: a track with a knob that slides left (on) or right (off) in
// 0.1 s, cross-fading its on and off art. The sound switch; the music switch extends it.
class Sound_Button : public GameObject {
 public:
  static constexpr double kSlideSeconds = 0.1;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;

  void Init();
  void Toggle();
  virtual void SwitchOn();
  virtual void LoadState();
  virtual void SwitchOff();

  int is_active = 1;
  int is_pressed = 0;
  double button_drawx = 0;
  double slide_size = 0;
  double dest_position = 0;
  int change_state_animation = 0;
  double active_alpha = 1, inactive_alpha = 0;
  double initial_position = 0;

 protected:
  // The icon drawn left of the track.
  std::string icon_ = "spr_options_icon_sound";
  void SetStateAtOnce();
};

// The music switch: switching on starts the map's music loop from its beginning, switching
// off stops it.
class Music_Button : public Sound_Button {
 public:
  void OnCreate() override;
  void SwitchOn() override;
  void LoadState() override;
  void SwitchOff() override;
};

}  // namespace zel
