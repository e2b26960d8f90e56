/*
 * Shows the letter report and then passes the outcome to the seat that was on turn when it opened.
 * Two timers steer it: one starts the slide-in, the other the slide-out, and OnStep moves the
 * strengths that set both opacity and height. The badge or the no-letter mark starts once the
 * panel is fully in. When the panel has faded out, or when the leave timer fires before it ever
 * showed, RemoveAndReport destroys it and sends the seat its action.
 */
#include "game/LetterUncoverInfoPanel.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/KeyboardArt.h"
#include "game/SentencePanel.h"

namespace zel {

void LetterUncoverInfoPanel::OnCreate() {
  depth = GameRoomDepth::LetterReport;
  rest_x = x;
  rest_y = y;
  y = rest_y + kSlideDistance;
  badge_y = rest_y + kBadgeDy + kSlideDistance;
  // Taken now, because the turn may have moved on by the time the report closes; ActIfStillOnTurn
  // is given this seat, not whichever is on turn then.
  if (Game_Controller* c = scene().First<Game_Controller>()) owner = c->SeatOnTurn();
  SetTimer(kAppearTimer, SecondsToFrames(kAppearAfter));
  // Created after the board's uncover ran its course: nobody else will let it go.
  SentencePanel* board = scene().First<SentencePanel>();
  // With an uncover pending no leave timer is set here, and the panel stays until ArmLeaveTimer is
  // called from outside.
  if (!board || !board->UncoverPending()) ArmLeaveTimer(SecondsToFrames(kLeaveAfter));
}

void LetterUncoverInfoPanel::PrepareReport() {
  // Has to run after lettersUncoveredAmount is set and before the panel is fully in, when OnStep
  // reads the flag to start the badge.
  drawNumberBadge = lettersUncoveredAmount > 0 ? 1 : 0;
}

void LetterUncoverInfoPanel::ArmLeaveTimer(int frames) {
  SetTimer(kLeaveTimer, frames);
}

void LetterUncoverInfoPanel::OnTimer(int n) {
  if (n == kAppearTimer) {
    if (!sliding_out) sliding_in = true;
  } else if (n == kLeaveTimer) {
    // Never shown yet: it goes at once.
    if (!sliding_in && !shown) {
      RemoveAndReport();
      return;
    }
    sliding_out = true;
  }
}

void LetterUncoverInfoPanel::OnStep() {
  if (sliding_in) {
    // At 0.04 per frame the slide-in takes about 25 frames after the half second of waiting.
    panel_strength = std::min(1.0, panel_strength + kPanelIn);
    if (panel_strength >= 1 - 1e-9) {
      panel_strength = 1;
      sliding_in = false;
      shown = true;
      if (drawNumberBadge) badge_sliding_in = true;
      // The mark and its sound wait for the finished panel, so the letter is seen before it is
      // crossed out.
      if (lettersUncoveredAmount == 0) {
        no_letter_fading_in = true;
        PlaySound(game(), "NoLetterSound", 0);
      }
    }
  }
  if (badge_sliding_in && !sliding_out) {
    badge_strength = std::min(1.0, badge_strength + kBadgeIn);
    if (badge_strength >= 1) badge_sliding_in = false;
  }
  if (no_letter_fading_in && !sliding_out) {
    no_letter_strength = std::min(1.0, no_letter_strength + kNoLetterIn);
    if (no_letter_strength >= 1) no_letter_fading_in = false;
  }
  if (sliding_out) {
    panel_strength = std::max(0.0, panel_strength - kPanelOut);
    // The mark takes over the panel's strength so that both vanish together, even if the mark was
    // still fading in.
    no_letter_strength = panel_strength;
    badge_strength = std::max(0.0, badge_strength - kBadgeOut);
  }
  // The strength also sets the height: at 0.5 the panel is 15 units below its resting place, at 1
  // it is on it. The badge does the same with its own strength, so it rises later than the panel.
  y = rest_y + (1 - panel_strength) * kSlideDistance;
  badge_y = rest_y + kBadgeDy + (1 - badge_strength) * kSlideDistance;
  // Testing the panel alone is enough: the badge loses the same 0.05 per frame and starts no
  // stronger than the panel.
  if (sliding_out && panel_strength <= 1e-9) RemoveAndReport();
}

void LetterUncoverInfoPanel::RemoveAndReport() {
  // The letter, the amount and the owner are still read after this call.
  Destroy();
  // A letter found nowhere passes the turn; a hit brings the action buttons back.
  if (lettersUncoveredAmount == 0)
    Player::ActIfStillOnTurn(owner,
                             SeatAction::Of(SeatAction::Kind::LetterMissed, letterToUncover));
  else
    Player::ActIfStillOnTurn(owner, SeatAction::Of(SeatAction::Kind::LetterReportClosed));
}

void LetterUncoverInfoPanel::OnDraw(Canvas& canvas) {
  auto& assets = game().assets;
  const double a = panel_strength;
  const double half = kPanelSize / 2;
  if (a > 0) {
    if (assets.HasSprite(kPanelSprite)) {
      canvas.DrawSprite(kPanelSprite, 0, x, y, 1, 1, 0, Color::White(), a);
    } else {
      FillRoundRect(canvas, x - half, y - half, x + half, y + half, 28, Color::Rgb(17, 80, 206), a);
      // The white face is inset by 7 units, which leaves the blue shape behind it as a rim.
      FillRoundRect(canvas, x - half + 7, y - half + 7, x + half - 7, y + half - 7, 22,
                    Color::White(), a);
    }
    TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
    text.color = kLetterColour;
    text.alpha = a;
    canvas.DrawText(text, letterToUncover, x, y + kHeavyCapsDrop);
  }
  if (lettersUncoveredAmount == 0 && no_letter_strength > 0) {
    if (assets.HasSprite(kNoLetterSprite)) {
      canvas.DrawSprite(kNoLetterSprite, 0, x, y, 1, 1, 0, Color::White(), no_letter_strength);
    } else {
      const Color red = Color::Rgb(230, 50, 40);
      canvas.DrawLine(x - 55, y - 55, x + 55, y + 55, 14, red, no_letter_strength);
      canvas.DrawLine(x - 55, y + 55, x + 55, y - 55, 14, red, no_letter_strength);
    }
  }
  if (drawNumberBadge && badge_strength > 0) {
    // Here x and y are the badge's top left corner, not its centre. The real art size replaces the
    // default below, so the number is centred on whichever badge is drawn.
    const double bx = rest_x + kBadgeDx, by = badge_y;
    double bw = kBadgeSize, bh = kBadgeSize;
    if (const SpriteInfo* info = assets.Sprite(kBadgeSprite)) {
      bw = info->width;
      bh = info->height;
      canvas.DrawSprite(kBadgeSprite, 0, bx, by, 1, 1, 0, Color::White(), badge_strength);
    } else {
      canvas.FillCircle(bx + bw / 2, by + bh / 2, bw / 2, Color::White(), badge_strength);
      canvas.FillCircle(bx + bw / 2, by + bh / 2, bw / 2 - 5, Color::Rgb(245, 140, 30),
                        badge_strength);
    }
    TextStyle text = TextStyle::Centred(kFontText);
    text.alpha = badge_strength;
    canvas.DrawText(text, std::to_string(lettersUncoveredAmount), bx + bw / 2 - 2, by + bh / 2 - 2);
  }
}

}  // namespace zel
