/*
 * Runs the two sliding switches of the options panel; the music switch overrides the icon, loading
 * and switching and shares the rest. button_drawx is the knob's offset along the track, 0 for on
 * and slide_size for off. A press sets is_pressed, the release calls Toggle, and SwitchOn or
 * SwitchOff stores the setting in both the preferences and the globals and sets dest_position.
 * OnStep then slides the knob there and cross-fades its two arts. Init must be called once the
 * switch has its y.
 */
#include "worldmap/Sound_Button.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "worldmap/OptionsEntries.h"
#include "worldmap/World_Room_Controller.h"

namespace zel {

namespace {
constexpr const char* kTrack = "spr_options_switch";
constexpr const char* kKnobOn = "spr_options_knob_on";
constexpr const char* kKnobOff = "spr_options_knob_off";
constexpr double kIconGap = 80;  // the icon's centre left of the track
}  // namespace

void Sound_Button::OnCreate() {
  depth = OptionsEntry::kDepth;
  screen_fixed = true;
  sprite = kTrack;
  const SpriteInfo* track = game().assets.Sprite(kTrack);
  const SpriteInfo* knob = game().assets.Sprite(kKnobOn);
  // The knob can travel the track's width less its own: 250 - 110 = 140 with the fallback sizes.
  slide_size = (track ? track->width : 250) - (knob ? knob->width : 110);
}

void Sound_Button::Init() {
  initial_position = y;
  LoadState();
  SetStateAtOnce();
}

// Used on opening, so the knob starts in place with no slide.
void Sound_Button::SetStateAtOnce() {
  button_drawx = is_active ? 0 : slide_size;
  dest_position = button_drawx;
  active_alpha = is_active ? 1 : 0;
  inactive_alpha = 1 - active_alpha;
}

void Sound_Button::LoadState() {
  if (globals().Sound == 0) is_active = 0;
}

void Sound_Button::OnPress(double, double) {
  if (OptionsPanelControllEnable(game()) == 0 || OptionsPanelLeaving(game())) return;
  if (exists_change_name_or_change_avatar(game()) == 0) is_pressed = 1;
}

void Sound_Button::OnLeave() {
  is_pressed = 0;
}

void Sound_Button::OnRelease(double, double) {
  // Toggle reads is_pressed, so the flag is cleared after it.
  Toggle();
  is_pressed = 0;
}

void Sound_Button::Toggle() {
  // A release without a press here, or while the knob still slides, changes nothing.
  if (!is_pressed || change_state_animation) return;
  if (is_active)
    SwitchOff();
  else
    SwitchOn();
  is_active = is_active ? 0 : 1;
  change_state_animation = 1;
}

void Sound_Button::SwitchOn() {
  dest_position = 0;
  game().userPreferences().sound = 1;
  // Set before PlaySound, so the click is heard with the sound just turned on.
  globals().Sound = 1;
  PlaySound(game(), "ClickSound", 0);
  SaveUserPreferences(game());
}

void Sound_Button::SwitchOff() {
  dest_position = slide_size;
  PlaySound(game(), "ClickSound", 0);  // still on, so the click is heard
  game().userPreferences().sound = 0;
  globals().Sound = 0;
  SaveUserPreferences(game());
}

void Sound_Button::OnStep() {
  if (!change_state_animation) return;
  const double frames = kSlideSeconds * kFrameRate;
  // Steps are per frame and not scaled by the time passed: 140 to slide in 10 frames moves 14 and
  // shifts the alphas by 0.1 a step.
  const double move = slide_size / frames, fade = 1 / frames;
  if (dest_position < button_drawx) {
    active_alpha = std::min(1.0, active_alpha + fade);
    inactive_alpha = std::max(0.0, inactive_alpha - fade);
    button_drawx = std::max(0.0, button_drawx - move);
  } else {
    active_alpha = std::max(0.0, active_alpha - fade);
    inactive_alpha = std::min(1.0, inactive_alpha + fade);
    button_drawx = std::min(slide_size, button_drawx + move);
  }
  // The last step can land a hair short of the end.
  if (std::abs(button_drawx - dest_position) < 1e-6) {
    button_drawx = dest_position;
    change_state_animation = 0;
  }
}

void Sound_Button::OnDraw(Canvas& canvas) {
  const double top = scene().view().y;
  const double py = initial_position + top;
  canvas.DrawSprite(icon_, 0, x - kIconGap * xscale, py, xscale, yscale, 0, Color::White(), alpha);
  canvas.DrawSprite(kTrack, 0, x, py, xscale, yscale, 0, Color::White(), alpha);
  // The offset is in unscaled art units: 140 at xscale 0.8 is 112.
  const double kx = x + button_drawx * xscale;
  canvas.DrawSprite(kKnobOn, 0, kx, py, xscale, yscale, 0, Color::White(), active_alpha * alpha);
  canvas.DrawSprite(kKnobOff, 0, kx, py, xscale, yscale, 0, Color::White(), inactive_alpha * alpha);
}

void Music_Button::OnCreate() {
  Sound_Button::OnCreate();
  icon_ = "spr_options_icon_music";
}

void Music_Button::LoadState() {
  if (globals().Music == 0) is_active = 0;
}

void Music_Button::SwitchOn() {
  dest_position = 0;
  game().userPreferences().music = 1;
  globals().Music = 1;
  PlaySound(game(), "ClickSound", 0);
  SaveUserPreferences(game());
  // The flag is on by now; with no map controller in the scene only the setting changes.
  if (auto* map = scene().First<World_Room_Controller>()) map->StartMapMusic();
}

void Music_Button::SwitchOff() {
  dest_position = slide_size;
  PlaySound(game(), "ClickSound", 0);
  game().userPreferences().music = 0;
  globals().Music = 0;
  SaveUserPreferences(game());
  if (auto* map = scene().First<World_Room_Controller>()) map->StopMapMusic();
}

}  // namespace zel
