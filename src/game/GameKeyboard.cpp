#include "game/GameKeyboard.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/SentencePanel.h"

namespace zel {

void GameKeyboard::OnCreate() {
  depth = GameRoomDepth::Keyboards;
  rest_y_ = y;
  y = scene().view().h;  // slides up from below the screen
  // Keys of letters tried before the keyboard opened start spent.
  if (greys_used_letters())
    if (SentencePanel* board = scene().First<SentencePanel>())
      for (const std::string& l : board->usedCharacters) MarkLetterUsed(l);
}

void GameKeyboard::OnStep() {
  const double step = kSlideSpeed * delta_time_sec(game());
  if (sliding_out_) {
    y += step;
    if (y >= scene().view().h) Destroy();
  } else if (y > rest_y_) {
    y = std::max(rest_y_, y - step);
  }
}

void GameKeyboard::SlideOut() {
  sliding_out_ = true;
}

void GameKeyboard::MarkLetterUsed(const std::string& letter) {
  if (!LetterUsed(letter)) used_.push_back(letter);
}

bool GameKeyboard::LetterUsed(const std::string& letter) const {
  return std::find(used_.begin(), used_.end(), letter) != used_.end();
}

void GameKeyboard::OnDraw(Canvas& canvas) {
  const double w = scene().view().w;
  FillRoundRect(canvas, x + 8, y, x + w - 8, y + kHeight, 24, Color::Rgb(235, 240, 250));
  TextStyle text;
  text.font = kFontText;
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  text.color = Color::Rgb(17, 80, 206);
  canvas.DrawText(text, Title(), x + w / 2, y + 60);
}

}  // namespace zel
