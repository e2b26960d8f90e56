/*
 * Lets a human seat name one consonant and carries the tap through to the letter report. A click
 * runs PickConsonant, which locks the keyboard, notes the letter and seat, and passes the letter
 * to the seat or straight to the board. When the lock animation ends, the keyboard slides out and
 * shows the report from the noted values. While it slides, it moves the action background's prize
 * panel along.
 */
#include "game/ConsonantsKeyboard.h"

#include <algorithm>

#include "core/Alphabets.h"
#include "core/Utilities.h"
#include "game/Action_Background.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/SentencePanel.h"

namespace zel {

namespace {
// With a controller its own panel is the answer, even when that is null; the scene is searched
// only without one.
Action_Background* ActionPanel(Scene& scene) {
  Game_Controller* c = scene.First<Game_Controller>();
  return c ? c->actionBackground.get() : scene.First<Action_Background>();
}
}  // namespace

void ConsonantsKeyboard::OnCreate() {
  GameKeyboard::OnCreate();
  LayOutKeys();
}

void ConsonantsKeyboard::LayOutKeys() {
  LettersInRow = consonants_keyboard_get_rows(game());
  double w, h;
  SpriteSizeOr(game(), ConsonantPanel::kSprite, ConsonantPanel::kWidth, ConsonantPanel::kHeight, w,
               h);
  const std::vector<std::string> letters = return_consonants_array(game());
  LayOutRows<ConsonantPanel>(letters, y + kFirstRowTop, w, h, kGapX, kGapY);
  // The letters are fitted to the face alone, so the flank's height is taken off first: 74 - 6 =
  // 68 at the default size.
  ApplyLetterFit(
      FitLetters(letters, w, h - ConsonantPanel::kFaceDrop, ConsonantPanel::kLetterScale));
  // Letters used earlier start out dimmed and closed, with no fade, when the keyboard is laid out.
  if (SentencePanel* b = board()) {
    for (const std::string& used : b->usedCharacters) {
      if (KeyboardKey* k = KeyOf(used)) {
        k->isAvailableToGuess = 0;
        k->alpha = KeyboardKey::kUsedAlpha;
      }
    }
  }
}

void ConsonantsKeyboard::OnSlideInStep() {
  if (Action_Background* panel = ActionPanel(scene())) panel->PrizePanelSlideIn();
}

void ConsonantsKeyboard::OnSlidOut() {
  if (Action_Background* panel = ActionPanel(scene())) panel->PrizePanelSlideOut();
}

void ConsonantsKeyboard::LockAnimationEnded() {
  SlideOut();
  ShowLetterReport(committed_letter, committed_count, committed_seat);
}

// --- ConsonantPanel ---

bool ConsonantPanel::InputAllowed() {
  return !NetworkPopupOpen() && steeringEnabled == 1 && isAvailableToGuess == 1;
}

void ConsonantPanel::OnClick() {
  // Locked since the press (another key, a time-out): nothing to commit any more.
  if (steeringEnabled != 1 || isAvailableToGuess != 1) return;
  PickConsonant();
  PlaySound(game(), "ClickSound", 0);
}

void ConsonantPanel::PickConsonant() {
  auto* kb = dynamic_cast<ConsonantsKeyboard*>(keyboard.get());
  // Closed before anything else happens, so a further click on this key is turned away in OnClick.
  isAvailableToGuess = 0;
  lock_animation = true;
  if (kb) kb->LockAll();
  if (Hint_Button* hint = scene().First<Hint_Button>()) hint->RestartReminder();
  Game_Controller* c = scene().First<Game_Controller>();
  SentencePanel* board = c ? c->senetencePanel.get() : nullptr;
  Player* seat = kb ? kb->owner().get() : nullptr;
  if (kb) {
    kb->committed_letter = character;
    kb->committed_seat = seat;
  }
  // Without a board the keyboard stays locked and nothing is reported.
  if (!board) return;
  board->letterToUncover = character;
  int count = 0;
  // The count only tells a hit from a miss; the number shown in the report comes from the board
  // below.
  for (SentenceSlot* cell : board->Cells())
    if (cell->character == character) ++count;
  if (count > 0) {
    if (seat) seat->Act(SeatAction::Of(SeatAction::Kind::ConsonantPicked, character));
  } else {
    board->UncoverLetter();
  }
  // Taken now: a hint during the lock animation must not change what the report says.
  if (kb) kb->committed_count = board->numberOfUncoveredLetters;
}

void ConsonantPanel::OnStep() {
  // The glow holds while the key is pressed, then fades from 1 to 0 in 17 frames.
  if (!isPressed) highlight = std::max(0.0, highlight - kHighlightFall);
  // The committed key keeps its glow until it has faded before it dims.
  if (lock_animation && highlight > 0) return;
  StepDimming();
}

void ConsonantPanel::OnDraw(Canvas& canvas) {
  const double a = alpha * keyboardAnimationAlpha;
  DrawFace(canvas, kSprite, kLitSprite, 1, a, highlight * keyboardAnimationAlpha);
  DrawLetter(canvas, a);
}

}  // namespace zel
