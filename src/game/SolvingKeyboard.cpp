/*
 * Builds the solving keyboard's keys and buttons and turns their clicks into changes of the
 * board's cells. A key or button finds the keyboard through its handle and calls it; the keyboard
 * writes to the cell under the board's cursor, moves the cursor on and sets OK from the count of
 * free cells. OK and Cancel both lock the keyboard and slide it out, but OK reports to the seat at
 * once while Cancel reports through a timer. The board holds the typed letters, so the keyboard
 * keeps no copy of the attempt.
 */
#include "game/SolvingKeyboard.h"

#include <algorithm>

#include "core/Alphabets.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Hint_Button.h"
#include "game/KeyboardArt.h"
#include "game/SentencePanel.h"

namespace zel {

namespace {
void RestartHintReminder(Scene& scene) {
  if (Hint_Button* hint = scene.First<Hint_Button>()) hint->RestartReminder();
}
}  // namespace

// Keys and buttons come before the cursor is placed, so typing has its parts ready once a cell is
// lit.
void SolvingKeyboard::OnCreate() {
  GameKeyboard::OnCreate();
  LayOutKeys();
  PlaceOkCancelButtons();
  if (SentencePanel* b = board()) b->HighlightFirstFreeSlot();
}

void SolvingKeyboard::LayOutKeys() {
  LettersInRow = solving_keyboard_get_rows(game());
  double w, h, bw, bh;
  SpriteSizeOr(game(), SolvingKeyboardPanel::kSprite, SolvingKeyboardPanel::kWidth,
               SolvingKeyboardPanel::kHeight, w, h);
  SpriteSizeOr(game(), BackspacePanel::kSprite, BackspacePanel::kWidth,
               SolvingKeyboardPanel::kHeight, bw, bh);
  const std::vector<std::string> letters = return_full_letters_array(game());
  // The last argument is the room backspace needs after the last key: the gap and its own width,
  // 12 + 120 = 132 for a backspace 120 wide.
  LayOutRows<SolvingKeyboardPanel>(letters, y + kFirstRowTop, w, h, kGap, kGap, kGap + bw);
  // Letters are fitted to the face alone: a key 68 high leaves 63 once the flank of 5 is taken
  // off.
  ApplyLetterFit(FitLetters(letters, w, h - SolvingKeyboardPanel::kFaceDrop,
                            SolvingKeyboardPanel::kLetterScale));
  if (SentencePanel* b = board()) {
    for (const std::string& used : b->usedCharacters) {
      // A used letter with no key here is skipped. The flag is what stops input, through
      // InputAllowed; the lower alpha just shows it.
      if (KeyboardKey* k = KeyOf(used)) {
        k->isAvailableToGuess = 0;
        k->alpha = KeyboardKey::kUsedAlpha;
      }
    }
  }
  // Right after the last key of the last row, level with it (so lowered like it).
  KeyboardKey* last = letterPanels.empty() ? nullptr : letterPanels.back().get();
  // With no letter keys at all, backspace is centred in the view on the first row.
  const double bx = last ? last->x + w + kGap : (scene().view().w - bw) / 2;
  auto* back = scene().CreateAt<BackspacePanel>(bx, last ? last->y : y + kFirstRowTop);
  back->keyboard = this;
  back->SetSize(bw, bh);
  back->rest_y = last ? last->rest_y : back->y;
  // Drawing multiplies by this value, so backspace starts invisible.
  back->keyboardAnimationAlpha = 0;
  AddPart(back);
  backspaceObject = back;
}

void SolvingKeyboard::PlaceOkCancelButtons() {
  auto* ok = scene().Create<SolvingKeyboardOkButton>();
  auto* cancel = scene().Create<SolvingKeyboardCancelButton>();
  // The base version must be named in full, because this class's method of the same name hides it.
  GameKeyboard::PlaceOkCancelButtons(*ok, *cancel);
  okButton = ok;
  cancelButton = cancel;
}

// Without a board the result is 0, the same as for a board with no free cell.
int SolvingKeyboard::FreeCells() const {
  SentencePanel* b = board();
  if (!b) return 0;
  int n = 0;
  for (SentenceSlot* c : b->Cells())
    if (c->free()) ++n;
  return n;
}

void SolvingKeyboard::LetterUncovered(const std::string&) {
  // The board has moved its cursor past the cells it uncovered; OK follows what is left to
  // type, unless the keyboard is already locked by its own OK or Cancel.
  SolvingKeyboardCancelButton* cancel = cancelButton.get();
  SolvingKeyboardOkButton* ok = okButton.get();
  // Uncovering can fill the last free cells without a key being typed: if two were left and both
  // are uncovered, the count is 0 and OK turns on.
  if (cancel && cancel->steeringEnabled == 1 && ok) ok->SetReady(FreeCells() == 0);
}

void SolvingKeyboard::TypeLetter(const std::string& letter) {
  SentencePanel* b = board();
  if (!b) return;
  // With no cell under the cursor the letter is dropped. Otherwise the cell is marked occupied
  // before the cursor moves, so it no longer counts as free when the next one is looked for.
  if (SentenceSlot* cell = b->highlightedSlot.get()) {
    cell->solvingCharacter = letter;
    cell->isOccupied = 1;
    cell->isHighlighted = 0;
  }
  b->highlightedSlot = Handle<SentenceSlot>();
  b->HighlightFirstFreeSlot();
  if (FreeCells() == 0)
    if (SolvingKeyboardOkButton* ok = okButton.get()) ok->SetReady(true);
  RestartHintReminder(scene());
}

void SolvingKeyboard::EraseLetter() {
  SentencePanel* b = board();
  if (!b) return;
  // The letter goes first, so its cell is free again when the cursor is placed and the free cells
  // are counted.
  b->EraseLastTypedLetter();
  b->HighlightFirstFreeSlot();
  if (FreeCells() > 0)
    if (SolvingKeyboardOkButton* ok = okButton.get()) ok->SetReady(false);
  RestartHintReminder(scene());
}

void SolvingKeyboard::SubmitSolution() {
  SentencePanel* b = board();
  // The check must come before the report, which reads sentenceSolved. Without a board 0 is
  // reported, and the turn loop takes anything but 1 as a wrong solution.
  if (b) b->CheckSolvingAttempt();
  // Locked first: whatever the report brings, no key of this keyboard acts again.
  LockAll();
  if (Player* seat = owner().get())
    seat->Act(SeatAction::Of(SeatAction::Kind::SolutionSubmitted, b ? b->sentenceSolved : 0));
  SlideOut();
}

void SolvingKeyboard::CancelSolving() {
  SlideOut();
  if (SentencePanel* b = board()) b->ClearSolvingAttempt();
  LockAll();
  // The turn can pass during the delay, for example when the turn timer runs out, so the seat that
  // cancelled is remembered for the report.
  cancelling_seat_ = owner();
  SetTimer(kCancelTimer, SecondsToFrames(kCancelReportDelay));
}

void SolvingKeyboard::OnTimer(int n) {
  if (n == kCancelTimer)
    Player::ActIfStillOnTurn(cancelling_seat_,
                             SeatAction::Of(SeatAction::Kind::SolvingKeyboardClosed));
}

// --- keys ---

bool SolvingKeyboardPanel::InputAllowed() {
  return !NetworkPopupOpen() && steeringEnabled == 1 && isAvailableToGuess == 1;
}

void SolvingKeyboardPanel::OnClick() {
  // Checked here as well as in InputAllowed, so a click that arrives after the lock types nothing
  // and makes no sound.
  if (steeringEnabled != 1) return;
  TypeLetter();
  PlaySound(game(), "TypeLetterSound", 0);
}

void SolvingKeyboardPanel::TypeLetter() {
  if (auto* kb = dynamic_cast<SolvingKeyboard*>(keyboard.get())) kb->TypeLetter(character);
}

void SolvingKeyboardPanel::OnStep() {
  // The glow holds while the key is pressed, then falls by 0.06 a frame: from 1 it is gone in 17
  // frames, the last step cut off at 0.
  if (!isPressed) highlight = std::max(0.0, highlight - kHighlightFall);
}

void SolvingKeyboardPanel::OnDraw(Canvas& canvas) {
  const double a = alpha * keyboardAnimationAlpha;
  DrawFace(canvas, kSprite, kLitSprite, 1, a, alpha * highlight * keyboardAnimationAlpha);
  DrawLetter(canvas, a);
}

void BackspacePanel::OnClick() {
  if (steeringEnabled != 1) return;
  EraseLetter();
  PlaySound(game(), "ClickSound", 0);
}

void BackspacePanel::EraseLetter() {
  if (auto* kb = dynamic_cast<SolvingKeyboard*>(keyboard.get())) kb->EraseLetter();
}

void BackspacePanel::OnDraw(Canvas& canvas) {
  const double a = alpha * keyboardAnimationAlpha;
  const double lit = highlight * keyboardAnimationAlpha;
  // When there is art, the lit picture is laid over it and the drawn key below is skipped.
  if (DrawArtIfAny(game(), canvas, kSprite, x, y, 1, a)) {
    DrawArtIfAny(game(), canvas, kLitSprite, x, y, 1, lit);
    return;
  }
  DrawKeyFace(canvas, x, y, key_w, key_h, Color::Rgb(230, 80, 60), a, lit);
  if (a <= 0) return;
  // A left arrow: a point and a shaft.
  const double cx = x + key_w / 2, cy = y + key_h / 2 - 2;
  // The lines get no alpha of their own, so the fade is mixed into the colour: at 0.5 they are
  // halfway between the panel colour and white.
  const Color white = MixColour(kKeyboardPanelColour, Color::White(), a);
  canvas.DrawLine(cx - 26, cy, cx + 26, cy, 8, white);
  canvas.DrawLine(cx - 28, cy, cx - 10, cy - 16, 8, white);
  canvas.DrawLine(cx - 28, cy, cx - 10, cy + 16, 8, white);
}

// --- OK and Cancel ---

void SolvingKeyboardOkButton::OnCreate() {
  KeyboardButton::OnCreate();
  strength = KeyboardKey::kUsedAlpha;
  // OK starts off; TypeLetter or LetterUncovered turns it on once no cell is free.
  SetReady(false);
}

void SolvingKeyboardOkButton::SubmitSolution() {
  PlaySound(game(), "ClickSound", 0);
  if (auto* kb = dynamic_cast<SolvingKeyboard*>(keyboard.get())) kb->SubmitSolution();
}

void SolvingKeyboardCancelButton::CancelSolving() {
  PlaySound(game(), "ClickSound", 0);
  if (auto* kb = dynamic_cast<SolvingKeyboard*>(keyboard.get())) kb->CancelSolving();
}

void SolvingKeyboardCancelButton::OnBackDown() {
  if (!InputAllowed()) return;
  // Only a press that began while input was allowed arms the release, so letting go of a back key
  // already held when the keyboard opened cancels nothing.
  back_armed = true;
}

void SolvingKeyboardCancelButton::OnBackUp() {
  if (!back_armed) return;
  back_armed = false;
  // The keyboard may have been locked between press and release; the release then disarms and does
  // nothing more.
  if (steeringEnabled == 1) CancelSolving();
}

}  // namespace zel
