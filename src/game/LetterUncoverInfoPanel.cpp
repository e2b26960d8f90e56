#include "game/LetterUncoverInfoPanel.h"

#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SeatReport.h"
#include "game/SentencePanel.h"

namespace zel {

void LetterUncoverInfoPanel::OnCreate() {
  depth = GameRoomDepth::LetterReport;
  if (Game_Controller* c = scene().First<Game_Controller>()) owner = c->SeatOnTurn();
  // Created after the board's uncover ran its course: nobody else will let it go.
  SentencePanel* board = scene().First<SentencePanel>();
  if (!board || !board->UncoverPending()) ArmLeaveTimer(SecondsToFrames(kLeaveAfter));
}

void LetterUncoverInfoPanel::PrepareReport() {
  drawNumberBadge = lettersUncoveredAmount > 0;
}

void LetterUncoverInfoPanel::ArmLeaveTimer(int frames) {
  SetTimer(kLeaveTimer, frames);
}

void LetterUncoverInfoPanel::OnTimer(int n) {
  if (n != kLeaveTimer) return;
  Destroy();
  if (lettersUncoveredAmount == 0)
    ReportToSeatOnTurn(owner, SeatActionState::ConsonantPicked, letterToUncover);
  ReportToSeatOnTurn(owner, SeatActionState::LetterReportClosed);
}

void LetterUncoverInfoPanel::OnDraw(Canvas& canvas) {
  FillRoundRect(canvas, x - 70, y - 70, x + 70, y + 70, 24, Color::White());
  TextStyle text;
  text.font = get_fnt_Lato_Heavy_90px(game());
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  text.color = Color::Rgb(17, 80, 206);
  canvas.DrawText(text, letterToUncover, x, y);
  if (drawNumberBadge) {
    canvas.FillCircle(x + 60, y + 60, 30, Color::Rgb(245, 140, 30));
    text.font = get_fnt_Lato_Heavy_90px(game());
    text.color = Color::White();
    text.xscale = text.yscale = 0.5;
    canvas.DrawText(text, std::to_string(lettersUncoveredAmount), x + 58, y + 58);
  }
}

}  // namespace zel
