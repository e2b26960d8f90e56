/*
 * Grows and shrinks the bottom panel, cross-fades the seat strip, slides the prize tab and picks
 * the caption. Outside calls only set flags or strip data; OnStep turns them into heights, offsets
 * and alpha, and OnDraw reads the result without changing it. The controller is looked up anew at
 * each use and may be missing, as may the seat on turn. When growth ends, OnStep replaces the
 * solving keyboard, provided the seat that asked still holds the turn.
 */
#include "game/Action_Background.h"

#include <algorithm>
#include <cmath>

#include "core/Alphabets.h"
#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Canvas.h"
#include "game/GameMode.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/KeyboardArt.h"
#include "game/SolvingKeyboard.h"

namespace zel {

double Action_Background::PanelScale(Game& game) {
  return solving_keyboard_get_rows(game).size() >= 5 ? 1.2 : 1;
}

void Action_Background::OnCreate() {
  depth = GameRoomDepth::ActionPanel;
  // The same five-row test as in PanelScale, so height and scale change together: the grown part
  // is 87 units at scale 1, or 132 * 1.2 = 158.4 on screen.
  const bool five_rows = solving_keyboard_get_rows(game()).size() >= 5;
  max_height = five_rows ? 132 : 87;
  bg_scale = PanelScale(game());
  your_move_ = GetString(game(), "gameroom_your_move_panel");
  solve_ = GetString(game(), "gameroom_solve_panel");
  buy_vowel_ = GetString(game(), "gameroom_buy_vowel");
  choose_letter_ = GetString(game(), "gameroom_choose_letter");
  SpriteSizeOr(game(), kPrizeSprite, kPrizeWidth, kPrizeHeight, prize_w_, prize_h_);
  // An offset equal to the tab's height means fully down, and OnDraw then skips the tab. It has to
  // follow the line that sets prize_h_.
  prizePanelOffset = prize_h_;
}

// Starts a cross-fade to the strip of the seat on turn. The old art and colour are saved before
// they are overwritten, because OnDraw keeps the old strip beneath the new one. Seat 2 gives
// "spr_bg_menu_top_2"; with no seat the id is -1.
void Action_Background::ShowSeatStrip() {
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  prev_image_top = image_top;
  prev_seat_colour_id = seat_colour_id;
  seat_colour_id = seat ? seat->id_player : -1;
  image_top = kStripPrefix + std::to_string(seat_colour_id);
  strip_alpha = 0;
}

// Only asks for growth; OnStep does it and opens the keyboard at full height. On a panel already
// full the next step opens it. The seat is remembered now because the turn may pass meanwhile.
void Action_Background::ExpandForSolving() {
  show = true;
  Game_Controller* c = scene().First<Game_Controller>();
  solver_ = c ? Handle<Player>(c->SeatOnTurn()) : Handle<Player>();
}

void Action_Background::Collapse() {
  hide = true;
}

void Action_Background::PrizePanelSlideIn() {
  prize_in_ = true;
  prize_out_ = false;
}

void Action_Background::PrizePanelSlideOut() {
  prize_out_ = true;
  prize_in_ = false;
}

// Growth and strip fade scale with the frame's time, while the prize tab moves a fixed 4 units per
// frame, so a 98-unit tab takes 25 frames.
void Action_Background::OnStep() {
  const double dt = delta_time_sec(game());
  if (show) {
    // Growing wins over shrinking: a Collapse asked for during growth is dropped here.
    hide = false;
    // The height is a whole number, rounded each frame and capped at max_height. At 60 frames a
    // second it gains 3 units a frame, so 87 units take 29 frames.
    current_height = static_cast<int>(
        std::lround(std::min<double>(max_height, current_height + kGrowSpeed * dt)));
    if (current_height >= max_height) {
      show = false;
      // Any earlier solving keyboard goes first, so that the new one does not stand on top of it.
      for (SolvingKeyboard* k : scene().All<SolvingKeyboard>()) k->Destroy();
      // A turn that passed while the bar grew (the turn timer ran out) opens nothing for
      // the next player.
      Player* solver = solver_.get();
      Game_Controller* c = scene().First<Game_Controller>();
      if (c && solver && solver->HoldsTurn())
        scene().CreateAt<SolvingKeyboard>(c->solveKeyboardPosX, c->solveKeyboardPosY);
    }
  } else if (hide) {
    current_height = static_cast<int>(std::lround(std::max(0.0, current_height - kGrowSpeed * dt)));
    if (current_height <= 0) hide = false;
  }
  strip_alpha = std::min(1.0, strip_alpha + kStripFadeSpeed * dt);
  if (prize_in_) {
    prizePanelOffset = std::max(0.0, prizePanelOffset - kPrizeStep);
    if (prizePanelOffset <= 0) prize_in_ = false;
  } else if (prize_out_) {
    prizePanelOffset = std::min(prize_h_, prizePanelOffset + kPrizeStep);
    if (prizePanelOffset >= prize_h_) prize_out_ = false;
  }
  UpdateCaption();
}

// Chooses the caption from the seat's state on each step. With no seat the last caption stays. A
// bot shows its name whatever its state.
void Action_Background::UpdateCaption() {
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  if (!seat) return;
  if (seat->isBot == 1) {
    // The controller is not null here, since a seat was found through it.
    to_draw_message = seat->name;
  } else if (seat->state == SeatActionState::WheelStopped && c->wheel_prize.is_object()) {
    const CashType type = CashTypeOf(c->wheel_prize);
    if (type == CashType::Wheel_Cash) {
      // A missing or non-numeric value is shown as 0, and a fraction is cut off before formatting.
      const Record& v = c->wheel_prize.contains("value") ? c->wheel_prize["value"] : Record(0);
      prizePanelText =
          format_money(game(), v.is_number() ? static_cast<long long>(v.get<double>()) : 0);
      to_draw_message = choose_letter_;
    } else if (type == CashType::Wheel_Hint) {
      // A landed piece that is neither cash nor a hint matches no branch, so caption and prize
      // text keep what they had.
      prizePanelText = "+1 " + GetString(game(), "prize_panel_hint");
      to_draw_message = choose_letter_;
    }
    prize_text_scale =
        BestFitSingleLine(game(), prizePanelText, kFontText, kPrizeTextWidth, 1, kPrizeTextScale);
  } else if (seat->state == SeatActionState::BuyVowelRequested) {
    to_draw_message = buy_vowel_;
  } else if (seat->state == SeatActionState::SolveRequested) {
    to_draw_message = solve_;
  } else {
    to_draw_message = your_move_;
  }
  // Fitted again each step because the text may have changed; caption_y also uses this scale to
  // work out how far the letters reach down.
  textScale = BestFitSingleLine(game(), to_draw_message, kFontSmall, kCaptionWidth, 1, 1);
}

// Three cases: the named art if it exists; the default art when no name was set yet, as for the
// strip before the first seat; otherwise a plain bar in the seat's colour, or grey for an id below
// 0.
void Action_Background::DrawStrip(Canvas& canvas, const std::string& art, int colour_id, double top,
                                  double a) {
  if (a <= 0) return;
  if (!art.empty() && game().assets.HasSprite(art)) {
    canvas.DrawSprite(art, 0, x, top, bg_scale, bg_scale, 0, Color::White(), a);
    return;
  }
  if (art.empty() && game().assets.HasSprite(kDefaultStrip)) {
    canvas.DrawSprite(kDefaultStrip, 0, x, top, bg_scale, bg_scale, 0, Color::White(), a);
    return;
  }
  const Color c = colour_id >= 0 ? SeatColour(colour_id) : Color::Rgb(90, 90, 110);
  canvas.FillRect(x, top, x + scene().view().w, top + kStripHeight, c, a);
}

// Takes the higher of two positions. At art scale 1.2 and text scale 1 they meet at a height of
// 60; at 132 the first gives y - 162 and the second y - 176.4, so the second is used.
double Action_Background::caption_y() const {
  const double riding = y - kCaptionRise - current_height;
  return std::min(riding, art_top() - kCaptionClearance - kCaptionDescent * textScale);
}

void Action_Background::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  auto& assets = game().assets;
  // The prize panel lies behind the panel and rises above its top edge.
  const double prize_top = this->prize_top();
  if (prizePanelOffset < prize_h_) {
    const double px = v.x + v.w / 2;
    if (assets.HasSprite(kPrizeSprite)) {
      canvas.DrawSprite(kPrizeSprite, 0, px, prize_top);
    } else {
      FillRoundRect(canvas, px - prize_w_ / 2, prize_top, px + prize_w_ / 2, prize_top + prize_h_,
                    22, Color::Rgb(255, 196, 40));
      FillRoundRect(canvas, px - prize_w_ / 2 + 6, prize_top + 6, px + prize_w_ / 2 - 6,
                    prize_top + prize_h_, 18, Color::Rgb(250, 140, 20));
    }
    TextStyle text = TextStyle::Centred(kFontText, prize_text_scale);
    canvas.DrawText(text, prizePanelText, px, prize_text_y());
  }

  const double top = art_top();
  if (assets.HasSprite(kSprite)) {
    // The source starts at row max_height - current_height, so growth uncovers rows at the top
    // while the rest stays put. With a max_height of 87, rest shows 415 rows from row 87 and full
    // height shows 502 from row 0.
    canvas.DrawSpritePart(kSprite, 0, 0, max_height - current_height, kWidth,
                          kRestHeight + current_height, x, top, bg_scale, bg_scale);
  } else {
    canvas.FillRect(x, top, x + v.w, v.y + v.h, kKeyboardPanelColour);
  }
  const bool fading = strip_alpha < 1;
  // The old strip stays opaque while the new one fades in over it, so the panel does not show
  // through halfway.
  if (fading) DrawStrip(canvas, prev_image_top, prev_seat_colour_id, top, 1);
  DrawStrip(canvas, image_top, seat_colour_id, top, fading ? strip_alpha : 1);

  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  // The seat test must come first: it also guards the controller pointer read after it.
  if (!seat || c->game_finished == 1 || to_draw_message.empty()) return;
  TextStyle text = TextStyle::Centred(kFontSmall, textScale);
  double cx = v.x + v.w / 2;
  if (DetectGameMode(globals()) == GameMode::FacebookGame && seat->isBot != 1) cx += 40;
  canvas.DrawText(text, to_draw_message, cx, caption_y());
}

}  // namespace zel
