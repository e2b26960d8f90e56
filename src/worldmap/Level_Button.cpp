#include "worldmap/Level_Button.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/MapScenery.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "engine/Utf8.h"
#include "worldmap/World_Room_Controller.h"

namespace zel {

namespace {
// Label art sizes (scene units) for the shapes drawn while the art is missing.
constexpr double kLabelLongW = 340, kLabelShortW = 260, kLabelProgressW = 170;
constexpr double kLabelH = 104, kLabelProgressH = 76;
constexpr double kLabelTextScale = 0.55;
constexpr double kGlowOffsetY = 10;

const Color kInk = Color::Rgb(46, 56, 92);
}  // namespace

void Level_Button::OnCreate() {
  depth = MapDepth::LevelButtons;
  frame = kFrameLocked;
  // The press area is the button's disc box, so it works whatever the art's margins are.
  SetHitBox(-diameter_ / 2, -diameter_ / 2, diameter_ / 2, diameter_ / 2);
}

// Bot types 2 and 3 have counts of their own; any other value, the default -1 included, uses the
// normal count.
int Level_Button::SentencesToWin() const {
  const Globals& g = globals();
  switch (bot_type) {
    case 2:
      return g.MiniBossNumberOfQuestions;
    case 3:
      return g.BossNumberOfQuestions;
    default:
      return g.NormalMapNumberOfQuestions;
  }
}

// Finished wins over active, so a level with both flags set reads as complete. The saved
// transitions count only for the active level, and a locked one shows 0.
std::string Level_Button::ProgressText() const {
  int n = SentencesToWin();
  int done = 0;
  if (isFinished)
    done = n;
  else if (isActive)
    done = game().userPreferences().currentLevelTransitions;
  return std::to_string(done) + "/" + std::to_string(n);
}

std::string Level_Button::LabelSprite() const {
  if (bot_type != 2 && bot_type != 3) return "";
  if (globals().LanguageCode != "pl") return "spr_level_label_progress";
  // The length is counted in characters, not bytes, because Polish letters can take two bytes in
  // UTF-8: "Łódź" is 4 characters but 7 bytes. A name of exactly 8 characters still gets the short
  // art.
  return SplitUtf8Chars(city_name).size() > 8 ? "spr_level_label_long" : "spr_level_label_short";
}

bool Level_Button::LabelOnLeft() const {
  const View& v = scene().view();
  // Subtracting v.x turns the map position into one within the view. A button exactly in the
  // middle gets its label on the right.
  return x - v.x > v.w / 2;
}

// The absolute value keeps the result positive for art flipped by a negative yscale: height 200 at
// -0.5 gives 50. Without usable art the disc's radius stands in, unscaled.
double Level_Button::HalfHeight() const {
  const SpriteInfo* info = game().assets.Sprite(sprite);
  if (info && info->height > 0) return info->height * std::abs(yscale) / 2;
  return diameter_ / 2;
}

void Level_Button::ShowFinished() {
  isFinished = 1;
  frame = kFrameFinished;
}

void Level_Button::ShowActive() {
  isActive = 1;
  frame = kFrameActive;
}

bool Level_Button::InputAllowed() {
  return MainMenuControllEnable(game()) && !MultiPlayerMenuOpen(game()) && isActive;
}

void Level_Button::OnClick() {
  StartLevel();
  PlaySound(game(), "ClickSound", 0);
}

// A release away from the button ends the press too.
void Level_Button::OnGlobalRelease(double, double) {
  isPressed = 0;
}

void Level_Button::StartLevel() {
  // StartLevel is public, so it checks the menu gate itself and does not rely on InputAllowed
  // having run.
  if (!MainMenuControllEnable(game())) return;
  Globals& g = globals();
  g.currentBotType = bot_type;
  g.roomIdInternet = -1;
  g.players.clear();
  g.reconectInternetMode = 0;
  game().userPreferences().currentWorldCenterY = std::round(y + HalfHeight());
  // The settings above are written before GoToLevel, so they are in place when the controller
  // takes over. Without a controller in the scene no level is entered.
  if (auto* controller = scene().First<World_Room_Controller>()) controller->GoToLevel();
}

void Level_Button::OnStep() {
  if (!isActive) return;
  double step = glow_speed * delta_time_sec(game());
  if (glow_add) {
    glow_alpha += step;
    // The top is not clamped, so the glow may pass it by part of a step before turning. At 0.1 per
    // second the first rise from 0 takes about 3 seconds, and later swings between 0.03 and 0.3
    // about 2.7.
    if (glow_alpha > max_glow_alpha) glow_add = 0;
  } else {
    glow_alpha -= step;
    if (glow_alpha < min_glow_alpha) {
      glow_alpha = min_glow_alpha;
      glow_add = 1;
    }
  }
}

void Level_Button::OnDraw(Canvas& canvas) {
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, static_cast<int>(frame), x, y, xscale, yscale, 0, tint, alpha);
    if (isPressed) {
      // The locked frame added at 0.2 brightens the pressed button. Additive mode must be switched
      // off again, or whatever is drawn next would be added too.
      canvas.SetAdditive(true);
      canvas.DrawSprite(sprite, kFrameLocked, x, y, xscale, yscale, 0, Color::White(), 0.2);
      canvas.SetAdditive(false);
    }
  } else {
    DrawShapes(canvas);
  }
  if (bot_type == 2 || bot_type == 3) DrawLabel(canvas);
  if (isActive) DrawGlow(canvas);
}

void Level_Button::DrawLabel(Canvas& canvas) {
  std::string art = LabelSprite();
  bool polish = globals().LanguageCode == "pl";
  double w =
      polish ? (art == "spr_level_label_long" ? kLabelLongW : kLabelShortW) : kLabelProgressW;
  double h = polish ? kLabelH : kLabelProgressH;
  if (const SpriteInfo* info = game().assets.Sprite(art)) {
    w = info->width;
    h = info->height;
  }
  // For a diameter of 210 and a label 170 wide on the left, cx is x - 105 - 85 + 12 = x - 178, so
  // the label reaches 12 units into the disc's box.
  bool left = LabelOnLeft();
  // The label stands beside the button, on the side that faces the middle of the screen.
  double cx = left ? x - diameter_ / 2 - w / 2 + 12 : x + diameter_ / 2 + w / 2 - 12;
  if (game().assets.HasSprite(art)) {
    // On the right the art is mirrored to face the button; the text is drawn separately and stays
    // readable.
    canvas.DrawSprite(art, 0, cx, y, left ? 1 : -1, 1, 0, Color::White(), alpha);
  } else {
    canvas.FillRect(cx - w / 2, y - h / 2 + 6, cx + w / 2, y + h / 2 + 6, Color::Rgb(30, 40, 70),
                    0.25 * alpha);
    canvas.FillRect(cx - w / 2, y - h / 2, cx + w / 2, y + h / 2, Color::Rgb(255, 250, 236), alpha);
    canvas.OutlineRect(cx - w / 2, y - h / 2, cx + w / 2, y + h / 2, 4, kInk, alpha);
  }
  TextStyle style = TextStyle::Centred(kFontText);
  style.color = kInk;
  style.alpha = alpha;
  style.xscale = style.yscale = kLabelTextScale;
  if (polish) {
    canvas.DrawText(style, city_name, cx, y - h * 0.2);
    canvas.DrawText(style, ProgressText(), cx, y + h * 0.22);
  } else {
    canvas.DrawText(style, ProgressText(), cx, y);
  }
}

void Level_Button::DrawGlow(Canvas& canvas) {
  if (game().assets.HasSprite(glow_sprite_)) {
    canvas.DrawSprite(glow_sprite_, 0, x, y + kGlowOffsetY, xscale, yscale, 0, Color::White(),
                      glow_initial_alpha * alpha);
    canvas.SetAdditive(true);
    canvas.DrawSprite(glow_sprite_, 0, x, y + kGlowOffsetY, xscale, yscale, 0, Color::White(),
                      glow_alpha * alpha);
    canvas.SetAdditive(false);
    return;
  }
  canvas.SetAdditive(true);
  canvas.FillCircle(x, y + kGlowOffsetY, diameter_ * 0.62, Color::Rgb(255, 236, 150),
                    glow_alpha * alpha);
  canvas.SetAdditive(false);
}

// Shapes that stand in for the button art until it is drawn.
void Level_Button::DrawShapes(Canvas& canvas) {
  static constexpr Color kFill[3] = {Color::Rgb(168, 174, 190), Color::Rgb(255, 190, 40),
                                     Color::Rgb(47, 128, 237)};
  int f = static_cast<int>(frame);
  // An unexpected frame falls back to the locked colours, which keeps the index inside kFill's
  // three entries.
  if (f < 0 || f > 2) f = 0;
  double r = diameter_ / 2;
  if (isActive)
    canvas.FillCircle(x, y + kGlowOffsetY, r * 1.3, Color::Rgb(255, 244, 190), 0.5 * alpha);
  canvas.FillCircle(x, y + 8, r, Color::Rgb(30, 40, 70), 0.3 * alpha);
  canvas.FillCircle(x, y, r, kInk, alpha);
  canvas.FillCircle(x, y, r - 9, kFill[f], alpha);
  canvas.FillCircle(x, y - r * 0.18, r * 0.62, Color::White(), 0.22 * alpha);
  if (isPressed) canvas.FillCircle(x, y, r - 9, Color::White(), 0.2 * alpha);
  TextStyle style = TextStyle::Centred(kFontTitle);
  style.color = f == kFrameLocked ? Color::Rgb(90, 96, 112) : Color::White();
  style.alpha = alpha;
  style.xscale = style.yscale = bot_type == 3 ? 0.9 : 0.75;
  // level_id counts from 0, so the first level shows 1.
  canvas.DrawText(style, std::to_string(level_id + 1), x, y);
}

}  // namespace zel
