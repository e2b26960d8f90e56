#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/GameKeyboard.h"
#include "game/SentencePanel.h"
#include "game/SentenceSlot.h"
#include "game/Start_Button.h"
#include "support/ScreenImage.h"

namespace zel::test {

// Share of a box's middle that is unlike the colour just inside its top edge: a letter, a
// picture or a mark drawn on a face, where a blank face gives about 0.
inline double InkInMiddle(const ScreenImage& shot, double x, double y, double w, double h) {
  const Rgb face = shot.At(x + w / 2, y + h * 0.12);
  return shot.ShareUnlike(x + w * 0.3, y + h * 0.25, x + w * 0.7, y + h * 0.75, face, 60);
}

// Every letter cell of the board shows: uncovered cells their letter, hidden cells a
// blank face.
inline void ExpectBoardShows(const ScreenImage& shot, SentencePanel& board) {
  int shown = 0, blank = 0;
  for (SentenceSlot* c : board.Cells()) {
    const double w = SentenceSlot::kWidth * c->current_scale;
    const double h = SentenceSlot::kHeight * c->current_scale;
    const double ink = InkInMiddle(shot, c->x, c->y, w, h);
    const std::string where = c->character + " at row " + std::to_string(c->row) + ", column " +
                              std::to_string(c->column);
    if (!c->hidden() || c->typed()) {
      EXPECT_GT(ink, 0.1) << "a letter must show in " << where;
      ++shown;
    } else {
      EXPECT_LT(ink, 0.03) << "a hidden cell must be blank: " << where;
      ++blank;
    }
    // The cell's face itself stands out from the board around it.
    EXPECT_GT(shot.ShareUnlike(c->x + 2, c->y + 2, c->x + w - 2, c->y + h - 2,
                               shot.At(c->x - 3, c->y + h / 2), 30),
              0.5)
        << where;
  }
  EXPECT_GT(shown + blank, 0);
}

// A key is on screen with its letter: its face differs from what lies around the keyboard
// and its middle holds the glyph.
inline void ExpectKeyShows(const ScreenImage& shot, const KeyboardKey& key) {
  const double w = key.key_w, h = key.key_h;
  EXPECT_GT(InkInMiddle(shot, key.x, key.y, w, h), 0.08) << "the letter of key " << key.character;
  EXPECT_GE(shot.Colours(key.x, key.y, key.x + w, key.y + h), 3) << "key " << key.character;
}

// The hot-seat hand-over: the green start plate with its label, and the name of the player
// on turn above it.
inline void ExpectHandOverShows(const ScreenImage& shot, const Start_Button& b, const View& v) {
  const double pw = Start_Button::kPlateWidth / 2, ph = Start_Button::kPlateHeight / 2;
  EXPECT_GT(shot.ShareLike(b.x - pw, b.y - ph, b.x + pw, b.y + ph, Rgb{52, 192, 110}, 50), 0.3);
  EXPECT_GT(InkInMiddle(shot, b.x - pw, b.y - ph, 2 * pw, 2 * ph), 0.1) << "its label";
  const double h = v.y + v.h;
  EXPECT_GT(shot.ShareLike(v.w / 2 - 200, h - 325, v.w / 2 + 200, h - 265, Rgb{255, 255, 255}, 40),
            0.05)
      << "the name of the player on turn";
}

}  // namespace zel::test
