#include "game/Action_Background.h"

#include <algorithm>

#include "core/Alphabets.h"
#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SolvingKeyboard.h"

namespace zel {

namespace {
constexpr int kGrowPerFrame = 6;
}

void Action_Background::OnCreate() {
  depth = GameRoomDepth::ActionPanel;
  max_height = solving_keyboard_get_rows(game()).size() >= 5 ? 132 : 87;
}

void Action_Background::ShowSeatStrip() {
  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  seat_colour_id = seat ? seat->id_player : -1;
}

void Action_Background::ExpandForSolving() {
  show_ = true;
  hide_ = false;
  keyboard_opened_ = false;
}

void Action_Background::Collapse() {
  hide_ = true;
  show_ = false;
}

void Action_Background::OnStep() {
  if (show_) {
    current_height = std::min(max_height, current_height + kGrowPerFrame);
    if (current_height >= max_height) {
      show_ = false;
      if (!keyboard_opened_) {
        keyboard_opened_ = true;
        Game_Controller* c = scene().First<Game_Controller>();
        if (c && !scene().Exists<SolvingKeyboard>())
          scene().CreateAt<SolvingKeyboard>(c->solveKeyboardPosX, c->solveKeyboardPosY);
      }
    }
  } else if (hide_) {
    current_height = std::max(0, current_height - kGrowPerFrame);
    if (current_height <= 0) hide_ = false;
  }
}

void Action_Background::OnDraw(Canvas& canvas) {
  const double w = scene().view().w;
  const double top = y - current_height;
  const Color strip = seat_colour_id >= 0 ? SeatColour(seat_colour_id) : Color::Rgb(90, 90, 110);
  if (game().assets.HasSprite(kSprite)) {
    canvas.DrawSprite(kSprite, 0, x, top);
  } else {
    canvas.FillRect(x, top, x + w, scene().view().h, Color::Rgb(18, 40, 96));
  }
  canvas.FillRect(x, top, x + w, top + kStripHeight, strip);

  Game_Controller* c = scene().First<Game_Controller>();
  Player* seat = c ? c->SeatOnTurn() : nullptr;
  if (!seat || (c && c->game_finished)) return;
  TextStyle text;
  text.font = kFontText;
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  const std::string caption =
      seat->isBot ? seat->name : GetString(game(), "gameroom_your_move_panel");
  text.xscale = text.yscale = BestFitSingleLine(game(), caption, kFontText, w - 80, 1, 0.6);
  canvas.DrawText(text, caption, x + w / 2, top + kStripHeight + 14);
}

}  // namespace zel
