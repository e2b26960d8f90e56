/*
 * Shows the result of a finished game: it copies the solver's data once on creation, fades itself
 * in, and then animates the money. OnCreate picks the buttons and the visible sections by game
 * mode; OnStep raises alpha to 1 and only afterwards runs the money phases, and OnDraw paints
 * whatever state they left. Since the solver is copied, later changes to the seat do not alter the
 * panel. Each piece of art has a plain drawn shape that takes its place when the art cannot be
 * drawn.
 */
#include "game/Win_Panel.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/ActionButtons.h"
#include "game/EndPanelArt.h"
#include "game/EndPanelButtons.h"
#include "game/EndPanelControls.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Player.h"

namespace zel {

namespace {

// Growing from 0.7 to 0.9 at 0.5 a second takes 0.4 seconds, turned here into whole frames; adding
// 0.5 before the cast rounds to the nearest.
constexpr int kMoneyGrowFrames = static_cast<int>(
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): positive, and lround is not constexpr
    (Win_Panel::kMoneyTo - Win_Panel::kMoneyFrom) * kFrameRate / Win_Panel::kMoneyGrowPerSecond +
    0.5);

// Mixes each channel on its own; t = 0 gives `from` and t = 1 gives `to`. Halfway from white to
// the money gold (247, 188, 29) is (251, 222, 142).
Color Blend(Color from, Color to, double t) {
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return Color::Rgb(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b));
}

}  // namespace

void Win_Panel::OnCreate() {
  depth = GameRoomDepth::Panels;
  alpha = 0;
  const Globals& g = globals();
  const GameMode mode = DetectGameMode(g);
  online = IsOnline(g);
  const Game_Controller* c = scene().First<Game_Controller>();
  // Without a controller or a seat on turn the winner fields keep their defaults: id -1, empty
  // names and no money.
  if (const Player* solver = c ? c->SeatOnTurn() : nullptr) {
    winner_id = solver->id_player;
    winner_name = solver->name;
    winner_portrait = solver->profile_avatar;
    winner_money = solver->currentMoney;
    local_winner = solver->isBot == 0;
  }
  show_winner = IsMultiplayer(g);
  show_money = mode == GameMode::SinglePlayer || (online && local_winner);
  // The text starts without the win bonus; StepMoney replaces it once the growth ends.
  money_text = "+" + format_money(game(), winner_money);

  const View& v = scene().view();
  // Here `h` is the room coordinate of the view's bottom edge, not a height, so the offsets
  // subtracted from it measure upward from that edge.
  const double w = v.w, h = v.y + v.h;
  if (mode == GameMode::SinglePlayer) {
    Win_Button* b = scene().CreateAt<Win_Button>(w / 2, h - 145);
    // The button starts invisible because OnStep copies the panel's alpha to it every frame; the
    // buttons of the other modes are not tied to that fade.
    b->alpha = 0;
    win_button = b;
  } else if (mode == GameMode::HotSeat) {
    scene().CreateAt<Rematch_Button>(495, h - 92);
    scene().CreateAt<Back_Button2>(226, h - 92);
  } else {
    scene().CreateAt<Back_Button2>(w / 2, h - 92);
  }
  PlaySound(game(), "WinSound", 0);
}

void Win_Panel::OnStep() {
  // Runs on every step rather than once, so controls that appear while the panel is up are dealt
  // with too.
  RemoveGameControls(scene());
  if (alpha < 1) {
    alpha = std::min(1.0, alpha + kFadePerSecond * delta_time_sec(game()));
    if (alpha > 1 - 1e-9) alpha = 1;  // frame times summed to 1 may fall a hair short
  } else {
    StepMoney();
  }
  if (Win_Button* b = win_button.get()) b->alpha = alpha;
}

// Called once a frame after the fade is complete. Waiting lasts for a single call, which plays the
// sound and falls through to the first growth step, so the sound is heard once.
void Win_Panel::StepMoney() {
  if (!show_money) return;
  switch (money_phase) {
    case MoneyPhase::Waiting:
      money_phase = MoneyPhase::Growing;
      PlaySound(game(), "WinMoneySound", 0);
      [[fallthrough]];
    case MoneyPhase::Growing: {
      // A fixed step per frame, counted so the growth always takes the same frames.
      grow_frames_ = std::min(kMoneyGrowFrames, grow_frames_ + 1);
      // The last counted frame gives exactly 1, so the colour ends on the full gold and the bonus
      // text appears at the largest size.
      const double t = static_cast<double>(grow_frames_) / kMoneyGrowFrames;
      money_scale = kMoneyFrom + (kMoneyTo - kMoneyFrom) * t;
      money_colour = Blend(Color::White(), kMoneyGold, t);
      if (grow_frames_ >= kMoneyGrowFrames) {
        money_text = "+" + format_money(game(), winner_money + globals().BonusCashOnWin);
        money_phase = MoneyPhase::Shrinking;
      }
      break;
    }
    case MoneyPhase::Shrinking:
      // From 0.9 back to 0.7 at 0.1 a second takes about two seconds. The phase has no successor:
      // the scale then rests at its lower limit, and the text and colour stay.
      money_scale =
          std::max(kMoneyFrom, money_scale - kMoneyShrinkPerSecond * delta_time_sec(game()));
      break;
  }
}

// Layers from back to front: the plain seat-coloured box if there is no frame art, the disc, the
// portrait, the frame art, the name. The box is solid and must come before the portrait, while the
// frame art goes over it.
void Win_Panel::DrawWinner(Canvas& canvas, double w, double h, double a) {
  const std::string frame = "spr_avatar_bg_mp_" + std::to_string(winner_id);
  double fw = Player::kFrameWidth, fh = Player::kFrameHeight;
  if (const SpriteInfo* info = game().assets.Sprite(frame)) {
    fw = info->width;
    fh = info->height;
  }
  const double left = w / 2 - fw / 2;
  // A local online winner also gets the money line below, so the badge moves up 50 to make room.
  const double top = h - 325 - (online && local_winner ? 50 : 0);
  const bool has_frame = game().assets.HasSprite(frame);
  if (!has_frame)
    FillRoundRect(canvas, left, top, left + fw, top + fh, 18, SeatColour(winner_id), a);
  if (!DrawArtTopLeft(game(), canvas, Player::kDiscSprite, left, top, a))
    canvas.FillCircle(left + fw / 2, top + Player::kDiscHeight / 2, Player::kDiscHeight / 2 - 4,
                      Color::White(), a);
  if (const SpriteInfo* info = game().assets.Sprite(winner_portrait)) {
    // Scales the longer side to the portrait size, keeping the proportions; the lower limit of 1
    // prevents a division by zero.
    const double fit = Player::kPortraitSize / std::max(1.0, std::max(info->width, info->height));
    // A sprite is placed by its origin, so the offset brings its middle to the target point: a
    // picture 200 wide with origin 0 is shifted left by 100 * fit.
    canvas.DrawSprite(winner_portrait, 0, left + fw / 2 + (info->origin_x - info->width / 2) * fit,
                      top + Player::kPortraitSize / 2 + (info->origin_y - info->height / 2) * fit,
                      fit, fit, 0, Color::White(), a);
  }
  if (has_frame) DrawArtTopLeft(game(), canvas, frame, left, top, a);
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = a;
  text.xscale = text.yscale = BestFitSingleLine(game(), winner_name, kFontText, Player::kNameWidth,
                                                1, Player::kNameMaxScale);
  canvas.DrawText(text, winner_name, left + fw / 2, top + 152);
}

void Win_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const double w = v.w, h = v.y + v.h;
  const double a = alpha;
  Game& gm = game();
  if (!DrawArtCentred(gm, canvas, kBackTopSprite, w / 2, h - 460, a)) {
    canvas.FillCircle(w / 2, h - 430, 230, Color::Rgb(255, 211, 26), 0.35 * a);
    canvas.FillCircle(w / 2, h - 430, 170, Color::Rgb(255, 230, 120), 0.35 * a);
  }
  // Centred on the bottom edge, so only the upper half is in view; the plain boxes likewise run as
  // far below the edge as above it.
  if (!DrawArtCentred(gm, canvas, kBackBottomSprite, w / 2, h, a)) {
    FillRoundRect(canvas, 10, h - 330, w - 10, h + 330, 60, Color::Rgb(255, 196, 40), a);
    FillRoundRect(canvas, 20, h - 320, w - 20, h + 320, 52, Color::Rgb(38, 100, 210), a);
  }
  const std::string lang = globals().LanguageCode;
  const std::string title = online ? "spr_finish_panel_victory_banner2_" + lang
                                   : "spr_game_room_finish_panel_win_" + lang;
  if (!DrawArtCentred(gm, canvas, title, w / 2, h - 500, a))
    DrawRibbon(canvas, w / 2, h - 500, Color::Rgb(255, 138, 0), a);
  if (!DrawArtBottomLeft(gm, canvas, kWomanSprite, 0, h, a))
    DrawFigure(canvas, 80, h, 230, Color::Rgb(155, 81, 224), a);
  if (!DrawArtBottomRight(gm, canvas, "spr_game_room_finish_panel_win_man_" + lang, w, h, a))
    DrawFigure(canvas, w - 80, h, 250, Color::Rgb(47, 128, 237), a);
  if (show_winner) DrawWinner(canvas, w, h, a);
  if (show_money) {
    TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(gm));
    text.color = money_colour;
    text.alpha = a;
    text.xscale = text.yscale = kMoneyFontScale * money_scale;
    canvas.DrawText(text, money_text, w / 2, online ? h - 155 : h - 288);
  }
}

}  // namespace zel
