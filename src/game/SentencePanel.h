#pragma once
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "game/SentenceSlot.h"

namespace zel {

// The board of one game: 48 cells in rows of 11, 13, 13 and 11 under a hint bar. It places
// the sentence, keeps the letter bookkeeping everyone else reads, uncovers letters through
// a timed queue, holds a solving attempt and reveals the sentence at the end. It never
// touches money, turns or seats.
class SentencePanel : public GameObject {
 public:
  static constexpr double kPanelWidth = 710, kPanelHeight = 300;
  static constexpr double kHintBarWidth = 600, kHintBarHeight = 58;
  static constexpr const char* kPanelSprite = "spr_board_panel";
  static constexpr const char* kHintBarSprite = "spr_board_hint_bar";
  static constexpr double kMoveDownDistance = 65, kMoveDownSpeed = 120;
  static constexpr double kFirstUncoverDelay = 0.8, kNextUncoverDelay = 0.6;
  static constexpr double kHintUncoverDelay = 0.01, kRevealStep = 0.1;
  static constexpr double kLetterReportLeave = 1;

  std::string sentence, hint;
  std::vector<Handle<SentenceSlot>> slotsList;
  std::vector<Handle<SentenceSlot>> slotsWithChar;
  std::string letterToUncover;
  int numberOfUncoveredLetters = 0;
  int usingHint = 0;
  std::vector<Handle<SentenceSlot>> slotsToUncover;
  std::vector<std::string> notGuessedVowels, notGuessedConsonants;
  int notGuessedCharactersAmount = 0;
  std::vector<std::string> usedCharacters;
  Handle<SentenceSlot> highlightedSlot;  // empty: none
  int sentenceSolved = 0;
  int playMoveDownAnimation = 0;
  double current_scale = 1;
  double hint_scale = 1;
  // The sentence could not stand on the board; nothing was placed.
  bool sentence_refused = false;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  // --- operations, in their numbered order ---
  void BuildSlots();
  void LoadSentence();
  void RecountHiddenLetters();
  void UncoverLetter();
  void HighlightFirstFreeSlot();
  void MarkAllGuessed();
  void EraseLastTypedLetter();
  void ClearSolvingAttempt();
  void CheckSolvingAttempt();
  void RevealSentence();
  void FitHintText();
  void UncoverLetterAtOnce();

  // An uncover is still on its way: cells queued or the queue's timer running.
  bool UncoverPending() const;
  // The live letter cells, in board order.
  std::vector<SentenceSlot*> Cells() const;
  // The board's scale on a view of that height for a scene of that height.
  static double ScaleFor(double view_h, double scene_h, bool tablet);
  // The scale the board takes in a scene, and the x that centres it in the view.
  static double BoardScale(Game& game, const Scene& scene);
  static double CentredX(Game& game, const Scene& scene);
  double panel_width() const { return panel_w_; }
  double panel_height() const { return panel_h_; }

 private:
  // Marks, counts and queues the cells of `letterToUncover`; the number found.
  int MatchLetter(bool draw_at_once);
  void ArmLetterReport();
  void GreyKeys(const std::string& letter);

  double panel_w_ = kPanelWidth, panel_h_ = kPanelHeight;
  double hint_w_ = kHintBarWidth, hint_h_ = kHintBarHeight;
  double move_down_end_ = 0;
  size_t reveal_next_ = 0;
};

}  // namespace zel
