/*
 * Builds the board's cells, puts the sentence into them and runs the timed uncovering and the
 * final reveal. OnCreate fixes scale and position first, because BuildSlots lays the cells out
 * from them and LoadSentence then fills those cells. Later a caller sets `letterToUncover` and
 * calls an uncover method: MatchLetter marks the cells, and the queue timer flashes them one by
 * one. Guessed marks, used letters and counts change at once while the drawing follows, so readers
 * of the counts know the outcome before the screen shows it.
 */
#include "game/SentencePanel.h"

#include <algorithm>
#include <cmath>

#include "core/Alphabets.h"
#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/Action_Background.h"
#include "game/GameKeyboard.h"
#include "game/GameRoomLayout.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SentenceLayout.h"

namespace zel {

namespace {

constexpr int kQueueTimer = 0;
constexpr int kRevealTimer = 1;
constexpr double kHintTextFactor = 0.89;
constexpr double kHintBarMargin = 30;
constexpr double kCellGap = 10;
constexpr const char* kHintFont = kFontText;

// Queue delays are rounded up: a cell never shows before its time.
int FramesUp(double seconds) {
  // The tiny subtraction absorbs floating-point noise: a product a hair above 48 gives 48 frames,
  // not 49. The lower bound keeps a very short delay from becoming zero frames.
  return std::max(1, static_cast<int>(std::ceil(seconds * kFrameRate - 1e-9)));
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

double SentencePanel::ScaleFor(double view_h, double scene_h, bool tablet) {
  if (tablet) return 0.5;
  double s = scene_h > 0 ? view_h / scene_h : 1;
  // A view clearly shorter than its scene shrinks the board further: 540 over 720 gives 0.75, then
  // 0.6. A ratio of 0.98 or more is used as it is.
  if (s < 0.98) s *= 0.8;
  return s;
}

double SentencePanel::BoardScale(Game& game, const Scene& scene) {
  double pw, ph;
  SpriteSizeOr(game, kPanelSprite, kPanelWidth, kPanelHeight, pw, ph);
  double s = ScaleFor(scene.view().h, scene.height(), game.globals.IsTablet == 1);
  // On very tall displays the scale would carry the board past the screen's sides.
  if (pw > 0) s = std::min(s, scene.view().w / pw);
  return s;
}

double SentencePanel::CentredX(Game& game, const Scene& scene) {
  double pw, ph;
  SpriteSizeOr(game, kPanelSprite, kPanelWidth, kPanelHeight, pw, ph);
  return (scene.view().w - pw * BoardScale(game, scene)) / 2;
}

void SentencePanel::OnCreate() {
  depth = GameRoomDepth::Board;
  const View& v = scene().view();
  const bool tablet = globals().IsTablet == 1;
  SpriteSizeOr(game(), kPanelSprite, kPanelWidth, kPanelHeight, panel_w_, panel_h_);
  SpriteSizeOr(game(), kHintBarSprite, kHintBarWidth, kHintBarHeight, hint_w_, hint_h_);
  current_scale = BoardScale(game(), scene());
  const double s = current_scale;

  // The seat row's ratio is kept apart from the board's scale, which also carries the 0.8
  // reduction and the width limit.
  const double t = tablet ? 0.5 : (scene().height() > 0 ? v.h / scene().height() : 1);
  const double seats_end = kSeatRowY + kSeatRowHeight * t;
  double action_w, action_h;
  SpriteSizeOr(game(), "spr_action_panel", kLevelSceneWidth, kActionPanelHeight, action_w,
               action_h);
  // The action panel's art as it is drawn in this language: a five-row language draws it
  // larger, and centring the board against the smaller art would leave no room under the
  // board for the caption and the timer once the panel has grown for solving.
  const double action_top = v.h - action_h * Action_Background::PanelScale(game());
  y = (seats_end + action_top) / 2 - (panel_h_ * s + hint_h_ * s) / 2;
  // The end of the slide is fixed once, from the starting y, so OnStep can clamp to it however the
  // frame times vary.
  move_down_end_ = y + kMoveDownDistance;
  BuildSlots();
}

void SentencePanel::BuildSlots() {
  const double s = current_scale;
  const double g = kCellGap * s;
  const double cw = SentenceSlot::kWidth * s, ch = SentenceSlot::kHeight * s;
  const double block_top = y + (panel_h_ * s - (RowsNumber * ch + (RowsNumber - 1) * g)) / 2;
  slotsList.clear();
  for (int row = 0; row < RowsNumber; ++row) {
    const int n = LettersInRow(row);
    // Each row is centred on its own, n cells having n - 1 gaps between them. A row of 11
    // therefore starts one cell and one gap further in than a row of 13.
    const double left = x + (panel_w_ * s - (n * cw + (n - 1) * g)) / 2;
    for (int i = 0; i < n; ++i) {
      SentenceSlot* cell =
          scene().CreateAt<SentenceSlot>(left + i * (cw + g), block_top + row * (ch + g));
      cell->row = row;
      cell->column = i;
      cell->current_scale = s;
      // Cells must be appended row by row, left to right, because LoadSentence finds them by
      // FirstCellOfRow plus the column.
      slotsList.emplace_back(cell);
    }
  }
  LoadSentence();
}

void SentencePanel::LoadSentence() {
  Globals& g = globals();
  if (g.roomIdInternet != -1) {
    sentence = g.webModeSentence;
    hint = g.webModeHint;
  } else {
    // Without a single-player level the world is drawn at random; the inner max keeps the range
    // valid, 1 to 1, when the number of worlds is zero.
    int world = g.currentBotType == -1 ? game().random.Int(1, std::max(1, g.allWorldsNumber))
                                       : game().userPreferences().currentWorld;
    Sentence next = GetNextSentence(game(), world);
    sentence = next.sentence;
    hint = next.hint;
  }
  FitHintText();

  std::vector<PlacedCharacter> placed;
  std::string why_not;
  slotsWithChar.clear();
  if (!PlaceSentence(sentence, placed, why_not)) {
    // Written past the grid it would land in cells of other rows or beyond the list; the
    // board stays empty and the room leaves instead.
    sentence_refused = true;
    game().log.Error("sentence refused by the board (" + why_not + "): " + sentence);
  }
  for (const PlacedCharacter& p : placed) {
    // Row 2, column 3 becomes index 24 + 3 = 27. PlaceSentence has checked each line against its
    // row, which keeps the index inside the list.
    const int index = FirstCellOfRow(p.row) + p.column;
    SentenceSlot* cell = slotsList[static_cast<size_t>(index)].get();
    if (!cell) continue;
    cell->character = p.character;
  }
  // Letter cells in board order: row by row, left to right, which is the list's order.
  for (const auto& h : slotsList) {
    SentenceSlot* cell = h.get();
    if (!cell) continue;
    // A cell without a character is destroyed, but its handle stays in `slotsList`, so code
    // walking that list has to test each handle. After a refusal this removes all the cells.
    if (cell->character.empty())
      cell->Destroy();
    else
      slotsWithChar.push_back(h);
  }
  RecountHiddenLetters();
}

std::vector<SentenceSlot*> SentencePanel::Cells() const {
  std::vector<SentenceSlot*> out;
  out.reserve(slotsWithChar.size());
  for (const auto& h : slotsWithChar)
    if (SentenceSlot* c = h.get()) out.push_back(c);
  return out;
}

void SentencePanel::RecountHiddenLetters() {
  const std::vector<std::string> vowels = return_vowels_array(game());
  const std::vector<std::string> consonants = return_consonants_array(game());
  notGuessedVowels.clear();
  notGuessedConsonants.clear();
  notGuessedCharactersAmount = 0;
  // The amount counts cells, while the two lists name each letter once: hidden A, A and T give an
  // amount of 3 with one A and one T listed. A hidden character outside both alphabets is counted
  // but not listed.
  for (SentenceSlot* c : Cells()) {
    if (!c->hidden()) continue;
    ++notGuessedCharactersAmount;
    if (Contains(vowels, c->character)) {
      if (!Contains(notGuessedVowels, c->character)) notGuessedVowels.push_back(c->character);
    } else if (Contains(consonants, c->character)) {
      if (!Contains(notGuessedConsonants, c->character))
        notGuessedConsonants.push_back(c->character);
    }
  }
}

int SentencePanel::MatchLetter(bool draw_at_once) {
  int found = 0;
  for (SentenceSlot* c : Cells()) {
    if (c->character != letterToUncover) continue;
    // A cell where the solver already typed this very letter keeps it and stays hidden.
    if (c->isOccupied == 1 && c->solvingCharacter == letterToUncover) continue;
    // A different letter typed here is dropped, or the cell would go on drawing it over the
    // uncovered one.
    c->isOccupied = 0;
    c->solvingCharacter.clear();
    c->isGuessed = 1;
    ++found;
    if (draw_at_once) {
      c->drawLetter = 1;
    } else {
      c->usingHint = usingHint;
      slotsToUncover.emplace_back(c);
    }
  }
  // The cursor never rests on a cell just uncovered: it moves on to the next free cell,
  // as after a typed letter.
  if (SentenceSlot* cursor = highlightedSlot.get(); cursor && cursor->isGuessed == 1) {
    cursor->isHighlighted = 0;
    highlightedSlot = Handle<SentenceSlot>();
    HighlightFirstFreeSlot();
  }
  // Recorded even when no cell holds the letter, so that WhyRefused turns down a second pick of a
  // missed letter too.
  usedCharacters.push_back(letterToUncover);
  RecountHiddenLetters();
  GreyKeys(letterToUncover);
  return found;
}

void SentencePanel::GreyKeys(const std::string& letter) {
  for (GameKeyboard* k : scene().All<GameKeyboard>()) k->LetterUncovered(letter);
}

void SentencePanel::UncoverLetter() {
  numberOfUncoveredLetters = 0;
  numberOfUncoveredLetters = MatchLetter(false);
  // The timer is armed in both branches even when nothing matched: OnTimer then meets an empty
  // queue and still arms the letter report.
  if (usingHint == 1) {
    // Cleared only after MatchLetter has copied it into the cells, whose flash colour comes from
    // that copy; the next letter then starts as an ordinary one.
    usingHint = 0;
    SetTimer(kQueueTimer, FramesUp(kHintUncoverDelay));
  } else {
    SetTimer(kQueueTimer, FramesUp(kFirstUncoverDelay));
  }
}

void SentencePanel::UncoverLetterAtOnce() {
  numberOfUncoveredLetters = 0;
  numberOfUncoveredLetters = MatchLetter(true);
  ArmLetterReport();
}

bool SentencePanel::UncoverPending() const {
  // The queue alone is not enough: a letter found nowhere leaves it empty while the timer still
  // has to arm the letter report.
  return !slotsToUncover.empty() || TimerLeft(kQueueTimer) > 0;
}

void SentencePanel::ArmLetterReport() {
  for (LetterUncoverInfoPanel* report : scene().All<LetterUncoverInfoPanel>())
    report->ArmLeaveTimer(SecondsToFrames(kLetterReportLeave));
}

void SentencePanel::OnTimer(int n) {
  if (n == kQueueTimer) {
    // Cells gone with a destroyed scene object are simply dropped from the queue.
    slotsToUncover.erase(std::remove_if(slotsToUncover.begin(), slotsToUncover.end(),
                                        [](const Handle<SentenceSlot>& h) { return !h.get(); }),
                         slotsToUncover.end());
    if (!slotsToUncover.empty()) {
      // Shuffling before each pick makes the cells light up in no fixed order.
      game().random.Shuffle(slotsToUncover);
      SentenceSlot* cell = slotsToUncover.front().get();
      cell->StartFlash(cell->usingHint);
      PlaySound(game(), "LetterUncoverSound", 0);
      slotsToUncover.erase(slotsToUncover.begin());
      // Each flash arms the next: three cells of an ordinary letter start at about 0.8, 1.4 and
      // 2.0 seconds.
      if (!slotsToUncover.empty()) SetTimer(kQueueTimer, FramesUp(kNextUncoverDelay));
    }
    // This runs in the same tick that starts the last flash, so the report's leaving time overlaps
    // that flash.
    if (slotsToUncover.empty()) ArmLetterReport();
  } else if (n == kRevealTimer) {
    std::vector<SentenceSlot*> cells = Cells();
    // One letter cell is handled per tick, including those already showing, so 20 cells take about
    // 2 seconds. Typed letters go as the reveal passes. Cells() is rebuilt each tick and may have
    // become shorter, hence the bounds check.
    if (reveal_next_ < cells.size()) {
      SentenceSlot* cell = cells[reveal_next_++];
      cell->drawLetter = 1;
      cell->isOccupied = 0;
      cell->solvingCharacter.clear();
      cell->StartFlash(0);
    }
    if (reveal_next_ < cells.size()) SetTimer(kRevealTimer, SecondsToFrames(kRevealStep));
  }
}

// When no cell is free nothing changes, so a caller moving the cursor has to clear the old
// highlight and handle first, as MatchLetter does.
void SentencePanel::HighlightFirstFreeSlot() {
  for (SentenceSlot* c : Cells()) {
    if (!c->free()) continue;
    c->isHighlighted = 1;
    highlightedSlot = c;
    return;
  }
}

// Sets the marks alone: nothing is drawn, and the hidden-letter counts keep their values until
// RecountHiddenLetters runs.
void SentencePanel::MarkAllGuessed() {
  for (SentenceSlot* c : Cells()) c->isGuessed = 1;
}

void SentencePanel::EraseLastTypedLetter() {
  std::vector<SentenceSlot*> cells = Cells();
  if (cells.empty()) return;
  SentenceSlot* last_typed = nullptr;
  // "Last" means furthest along in board order, not latest in time: with cells 2, 3 and 7 typed,
  // cell 7 is the one emptied.
  for (SentenceSlot* c : cells) {
    if (c->typed())
      last_typed = c;
    else
      c->isHighlighted = 0;
  }
  SentenceSlot* target = last_typed ? last_typed : cells.front();
  target->solvingCharacter.clear();
  target->isOccupied = 0;
  target->isHighlighted = 1;
}

void SentencePanel::ClearSolvingAttempt() {
  for (SentenceSlot* c : Cells()) {
    if (!c->hidden()) continue;
    c->solvingCharacter.clear();
    c->isOccupied = 0;
    c->isHighlighted = 0;
  }
  highlightedSlot = Handle<SentenceSlot>();
}

void SentencePanel::CheckSolvingAttempt() {
  // Starts from solved, and the first cell that is neither guessed nor correctly typed overturns
  // it; a hidden cell left blank fails as well.
  sentenceSolved = 1;
  for (SentenceSlot* c : Cells()) {
    if (c->isGuessed == 1) continue;
    if (c->isOccupied == 1 && c->solvingCharacter == c->character) continue;
    sentenceSolved = 0;
    return;
  }
}

void SentencePanel::RevealSentence() {
  reveal_next_ = 0;
  SetTimer(kRevealTimer, SecondsToFrames(kRevealStep));
}

void SentencePanel::FitHintText() {
  const double w = game().assets.TextWidth(kHintFont, hint) * kHintTextFactor;
  const double room = (hint_w_ - kHintBarMargin) * current_scale;
  // The hint is only ever shrunk. At board scale 1 with a 600 wide bar the room is 570, so a text
  // measuring 760 gets 0.75. The test for a positive width avoids dividing by zero.
  hint_scale = w > room && w > 0 ? room / w : 1;
}

void SentencePanel::OnStep() {
  if (playMoveDownAnimation != 1) return;
  double dy = kMoveDownSpeed * delta_time_sec(game());
  // The final step is cut to the distance left, so a long frame cannot carry the board past its
  // end.
  if (y + dy >= move_down_end_) {
    dy = move_down_end_ - y;
    playMoveDownAnimation = 0;
  }
  y += dy;
  // The cells are scene objects with positions of their own, so they need the same shift or the
  // panel would slide away beneath them.
  for (const auto& h : slotsList)
    if (SentenceSlot* c = h.get()) c->y += dy;
}

void SentencePanel::OnDraw(Canvas& canvas) {
  const double s = current_scale;
  const double pw = panel_w_ * s, ph = panel_h_ * s;
  const double hw = hint_w_ * s, hh = hint_h_ * s;
  // The hint bar's lower edge is the panel's top, so it follows y during the slide without any
  // state of its own.
  const double hx = x + (pw - hw) / 2, hy = y - hh;
  auto& assets = game().assets;
  if (assets.HasSprite(kPanelSprite)) {
    canvas.DrawSprite(kPanelSprite, 0, x, y, s, s);
  } else {
    FillRoundRect(canvas, x, y, x + pw, y + ph, 22 * s, Color::Rgb(12, 52, 128));
    FillRoundRect(canvas, x + 6 * s, y + 6 * s, x + pw - 6 * s, y + ph - 6 * s, 18 * s,
                  Color::Rgb(26, 92, 190));
  }
  if (assets.HasSprite(kHintBarSprite)) {
    canvas.DrawSprite(kHintBarSprite, 0, hx, hy, s, s);
  } else {
    FillRoundRect(canvas, hx, hy, hx + hw, hy + hh, hh / 2, Color::Rgb(240, 120, 40));
  }
  TextStyle text = TextStyle::Centred(kHintFont, hint_scale * s * kHintTextFactor);
  canvas.DrawText(text, hint, scene().view().w / 2, hy + hh / 2);
}

}  // namespace zel
