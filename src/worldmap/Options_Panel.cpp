/*
 * Builds the panel and its entries as separate scene objects and drives them from one alpha.
 * OnCreate settles the scale and position, CreateEntries places the entries by EntryY and keeps
 * handles to them, and OnStep runs the fade and copies alpha to them. The back button, an outside
 * press and the back key end in Close, which only starts the fade-out; OnStep destroys the panel
 * at alpha 0 and OnDestroy takes the entries along.
 */
#include "worldmap/Options_Panel.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/services/AdsClient.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "worldmap/OptionsEntries.h"
#include "worldmap/SignInOverlayBack.h"
#include "worldmap/Sound_Button.h"

namespace zel {

namespace {
// Where the entries stand on the panel's art, from its top and its centre line.
constexpr double kTitleY = 90;
constexpr double kBackX = -400, kBackY = 90;
constexpr double kSwitchY = 260;
constexpr double kSoundX = -250, kMusicX = 170;  // left ends of the two switch tracks
constexpr double kRateY = 370;
constexpr double kBannerY = 680;  // the banner's centre; the other entries hang from their top
constexpr double kNickY = 860;
constexpr double kAvatarY = 1030;
constexpr double kPolicyY = 1200;
constexpr double kTitleWidth = 1000;
}  // namespace

void Options_Panel::OnCreate() {
  depth = kDepth;
  sprite = "spr_options_panel";
  screen_fixed = true;
  scale = std::min(1.0, globals().scaleUI);
  const View& v = scene().view();
  x = v.w / 2;
  // Comes before CreateEntries, since EntryY reads both scale and panel_pos_y. A view 1920 high at
  // scale 1 gives (1920 - 1400) / 2 = 260.
  panel_pos_y = (v.h - kArtHeight * scale) / 2;
  y = panel_pos_y;
  text = GetString(game(), "options");
  text_scale = scale * BestFitSingleLine(game(), text, kFontTitle, kTitleWidth, 1, 1);
  alpha = 0;
  CreateEntries();
  SyncEntriesAlpha();
}

void Options_Panel::CreateEntries() {
  Scene& s = scene();
  const double cx = scene().view().w / 2;
  auto add = [this](Object* entry) {
    entry->xscale *= scale;
    entry->yscale *= scale;
    entries_.push_back(entry);
  };
  add(s.CreateAt<Options_Back_Button>(cx + kBackX * scale, EntryY(kBackY)));
  // The banner is given the scale as an argument, so it skips add, which would multiply it in
  // again. With no banner the list just has one entry less.
  if (Object* banner = game().ads().CreateOptionsBanner(game(), s, cx, EntryY(kBannerY), scale))
    entries_.push_back(banner);
  add(s.CreateAt<RateAppButton>(cx, EntryY(kRateY)));
  auto* sound = s.CreateAt<Sound_Button>(cx + kSoundX * scale, EntryY(kSwitchY));
  // Init comes after placement because it keeps y as the height to draw at.
  sound->Init();
  add(sound);
  auto* music = s.CreateAt<Music_Button>(cx + kMusicX * scale, EntryY(kSwitchY));
  music->Init();
  add(music);
  add(s.CreateAt<ChangeNameButton>(cx, EntryY(kNickY)));
  add(s.CreateAt<ChangeAvatarButton>(cx, EntryY(kAvatarY)));
  add(s.CreateAt<PolicyButton>(cx, EntryY(kPolicyY)));
}

void Options_Panel::SyncEntriesAlpha() {
  for (const Handle<Object>& e : entries_)
    if (Object* o = e.get()) o->alpha = alpha;
}

void Options_Panel::Close() {
  if (OptionsPanelControllEnable(game()) == 0) return;
  // alpha is kept, so closing partway through the fade-in runs back from there: 0.6 takes 0.3 s.
  apear_animation = false;
  disapear_animation = true;
}

void Options_Panel::OnStep() {
  const double dt = delta_time_sec(game());
  if (apear_animation) {
    alpha = std::min(1.0, alpha + animation_speed * dt);
    SyncEntriesAlpha();
    if (alpha >= 1) apear_animation = false;
  } else if (disapear_animation) {
    alpha = std::max(0.0, alpha - animation_speed * dt);
    SyncEntriesAlpha();
    if (alpha <= 0) Destroy();
  }
}

void Options_Panel::OnGlobalPress(double px, double py) {
  if (apear_animation || disapear_animation) return;
  if (exists_change_name_or_change_avatar(game()) == 1) return;
  const View& v = scene().view();
  const double top = v.y + panel_pos_y;
  // The art is drawn at full width and scaled in height only, so the test does the same: at scale
  // 0.8 it covers 1000 by 1120. The borders count as inside.
  const bool inside = px >= x - kArtWidth / 2 && px <= x + kArtWidth / 2 && py >= top &&
                      py <= top + kArtHeight * scale;
  if (!inside) Close();
}

void Options_Panel::OnBackUp() {
  HideSignInOverlaysByBackKey(game());
  Close();
  if (alpha >= 1) PlaySound(game(), "ClickSound", 0);
}

void Options_Panel::OnDestroy() {
  for (const Handle<Object>& e : entries_)
    if (Object* o = e.get()) o->Destroy();
}

void Options_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), 0.8 * alpha);
  canvas.DrawSprite(sprite, 0, x, v.y + panel_pos_y, 1, scale, 0, Color::White(), alpha);
  TextStyle style = TextStyle::Centred(kFontTitle);
  style.color = Color::White();
  style.alpha = alpha;
  style.xscale = style.yscale = text_scale;
  canvas.DrawText(style, text, x, v.y + EntryY(kTitleY));
}

}  // namespace zel
