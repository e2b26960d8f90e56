/*
 * Lets a player pick a vowel, buy it or back out. A tap reaches Select, which moves the glow,
 * stores the key's position and readies OK; OK then calls CommitVowel, which locks the keyboard
 * and saves letter, seat and count for LockAnimationEnded to report. Cancel slides the keyboard
 * out and reports through a timer instead. Both paths save the seat at the moment of the tap,
 * because their reports come later.
 */
#include "game/VowelsKeyboard.h"

#include <algorithm>

#include "core/Alphabets.h"
#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/SentencePanel.h"

namespace zel {

void VowelsKeyboard::OnCreate() {
  GameKeyboard::OnCreate();
  LayOutKeys();
  PlaceOkCancelButtons();
}

void VowelsKeyboard::LayOutKeys() {
  LettersInRow = vowels_keyboard_get_rows(game());
  const bool pt = globals().LanguageCode == "pt";
  const double s = pt ? kPortugueseScale : 1;
  double w, h;
  SpriteSizeOr(game(), VowelPanel::kSprite, VowelPanel::kWidth, VowelPanel::kHeight, w, h);
  // Portuguese keys shrink to 0.8 and start at y + 60; otherwise two or more rows start higher
  // than a single one, at y + 22 against y + 97. The horizontal gap scales with the keys, 26
  // becoming 20.8, but the vertical gap does not.
  const double top = pt ? y + 60 : LettersInRow.size() >= 2 ? y + 22 : y + 97;
  LayOutRows<VowelPanel>(return_vowels_array(game()), top, w * s, h * s, kGapX * s, kGapY);
  const double tag_top = VowelPanel::kPriceTagTop * s;
  ApplyLetterFit(
      FitLetters(return_vowels_array(game()), w * s, tag_top - VowelPanel::kLetterAboveTag, s));
  SentencePanel* b = board();
  for (const auto& hk : letterPanels) {
    auto* key = dynamic_cast<VowelPanel*>(hk.get());
    if (!key) continue;
    key->scale = s;
    key->ApplyScale();
    if (b && std::find(b->usedCharacters.begin(), b->usedCharacters.end(), key->character) !=
                 b->usedCharacters.end()) {
      key->isAvailableToGuess = 0;
      key->alpha = KeyboardKey::kUsedAlpha;
    }
  }
}

void VowelsKeyboard::PlaceOkCancelButtons() {
  auto* ok = scene().Create<VowelsKeyboardOkButton>();
  auto* cancel = scene().Create<VowelsKeyboardCancelButton>();
  GameKeyboard::PlaceOkCancelButtons(*ok, *cancel);
  okButton = ok;
  cancelButton = cancel;
}

void VowelsKeyboard::LetterUncovered(const std::string& letter) {
  // Read before the base call, so the test below uses the selection as it stood when the letter
  // arrived.
  VowelPanel* selected = SelectedKey();
  GameKeyboard::LetterUncovered(letter);
  // A vowel the board has just shown is no longer for sale: the selection and OK go with
  // it, unless the keyboard is already locked by its own OK or Cancel.
  VowelsKeyboardCancelButton* cancel = cancelButton.get();
  if (!selected || selected->character != letter || !cancel || cancel->steeringEnabled != 1) return;
  highlightedPanelId = 0;
  if (VowelsKeyboardOkButton* ok = okButton.get()) ok->SetReady(false);
}

VowelPanel* VowelsKeyboard::SelectedKey() const {
  // Ids count from 1, so id 3 reads letterPanels[2]; 0 or an id past the end means no selection
  // rather than a bad index.
  if (highlightedPanelId <= 0 || highlightedPanelId > static_cast<int>(letterPanels.size()))
    return nullptr;
  return dynamic_cast<VowelPanel*>(letterPanels[static_cast<size_t>(highlightedPanelId - 1)].get());
}

void VowelsKeyboard::Select(VowelPanel& key) {
  key.highlight_target = 1;
  // Looked up before highlightedPanelId is overwritten below, or the old key would stay lit.
  // Tapping the selected key again leaves its glow alone.
  VowelPanel* previous = SelectedKey();
  if (previous && previous != &key) previous->highlight_target = 0;
  for (size_t i = 0; i < letterPanels.size(); ++i)
    if (letterPanels[i].get() == &key) highlightedPanelId = static_cast<int>(i) + 1;
  if (VowelsKeyboardOkButton* ok = okButton.get()) ok->SetReady(true);
  key.RestartHintReminder();
  PlaySound(game(), "ClickSound", 0);
}

void VowelsKeyboard::CommitVowel() {
  VowelPanel* key = SelectedKey();
  if (!key) return;
  key->isAvailableToGuess = 0;
  key->highlight_target = 0;
  key->lock_animation = true;
  LockAll();
  committed_letter = key->character;
  committed_seat = owner();
  if (Player* seat = owner().get())
    seat->Act(SeatAction::Of(SeatAction::Kind::VowelPicked, key->character));
  // Taken now: a hint during the lock animation must not change what the report says.
  if (SentencePanel* b = board()) committed_count = b->numberOfUncoveredLetters;
}

void VowelsKeyboard::CancelVowel() {
  SlideOut();
  LockAll();
  cancelling_seat_ = owner();
  SetTimer(kCancelTimer, SecondsToFrames(kCancelReportDelay));
}

void VowelsKeyboard::OnTimer(int n) {
  if (n == kCancelTimer)
    Player::ActIfStillOnTurn(cancelling_seat_,
                             SeatAction::Of(SeatAction::Kind::VowelsKeyboardClosed));
}

void VowelsKeyboard::LockAnimationEnded() {
  SlideOut();
  ShowLetterReport(committed_letter, committed_count, committed_seat);
}

// --- VowelPanel ---

void VowelPanel::OnCreate() {
  KeyboardKey::OnCreate();
  Game_Controller* c = scene().First<Game_Controller>();
  // The controller's price wins when the scene has one; get_vowel_price is the fallback.
  vowelPrice = c ? c->vowel_price : get_vowel_price(game());
  currency_suffix = GetString(game(), "currency_suffix");
}

void VowelPanel::ApplyScale() {
  price_dy = kPriceTop * scale;
}

void VowelPanel::RestartHintReminder() {
  if (Hint_Button* hint = scene().First<Hint_Button>()) hint->RestartReminder();
}

bool VowelPanel::InputAllowed() {
  if (NetworkPopupOpen()) return false;
  // A key with any glow left refuses a new press. After losing the selection at full glow it takes
  // 12 frames at 0.09 each to reach 0 and become pressable again.
  return steeringEnabled == 1 && isAvailableToGuess == 1 && highlight <= 0;
}

void VowelPanel::OnLeave() {
  // Only a press in progress is put out; a selected key that the finger merely crosses keeps its
  // glow.
  if (isPressed) highlight_target = 0;
  KeyboardKey::OnLeave();
}

void VowelPanel::OnClick() {
  // InputAllowed can't be reused here: the press itself has already lit the key, so its highlight
  // test would fail. These two are checked again because they can change between press and
  // release.
  if (steeringEnabled != 1 || isAvailableToGuess != 1) return;
  if (auto* kb = dynamic_cast<VowelsKeyboard*>(keyboard.get())) kb->Select(*this);
}

void VowelPanel::OnStep() {
  // The min and max make the glow land exactly on its target instead of swinging around it; a full
  // rise takes 15 frames at 0.07.
  if (highlight < highlight_target)
    highlight = std::min(highlight_target, highlight + kHighlightRise);
  else if (highlight > highlight_target)
    highlight = std::max(highlight_target, highlight - kHighlightFall);
  StepDimming();
}

void VowelPanel::OnDraw(Canvas& canvas) {
  const double a = alpha * keyboardAnimationAlpha;
  DrawFace(canvas, kSprite, kGlowSprite, scale, a, keyboardAnimationAlpha * highlight);
  DrawLetter(canvas, a);
  if (a <= 0) return;
  TextStyle text = PriceStyle();
  text.alpha = a;
  canvas.DrawText(text, PriceText(), x + key_w / 2, y + price_dy);
}

TextStyle VowelPanel::PriceStyle() const {
  TextStyle text =
      TextStyle::Centred(kFontText, BestFitSingleLine(game(), PriceText(), kFontText,
                                                      kPriceWidth * scale, 1, kPriceScale * scale));
  return text;
}

std::string VowelPanel::PriceText() const {
  return std::to_string(vowelPrice) + currency_suffix;
}

// --- OK and Cancel ---

void VowelsKeyboardOkButton::OnCreate() {
  KeyboardButton::OnCreate();
  strength = KeyboardKey::kUsedAlpha;
  SetReady(false);
}

void VowelsKeyboardOkButton::CommitVowel() {
  if (auto* kb = dynamic_cast<VowelsKeyboard*>(keyboard.get())) kb->CommitVowel();
  PlaySound(game(), "ClickSound", 0);
}

void VowelsKeyboardCancelButton::CancelVowel() {
  if (auto* kb = dynamic_cast<VowelsKeyboard*>(keyboard.get())) kb->CancelVowel();
  PlaySound(game(), "ClickSound", 0);
}

// Arms the back key, so a release acts only after a press that was accepted here; OnBackUp still
// does nothing once the buttons are locked.
void VowelsKeyboardCancelButton::OnBackDown() {
  if (!InputAllowed()) return;
  back_armed = true;
}

void VowelsKeyboardCancelButton::OnBackUp() {
  if (!back_armed) return;
  back_armed = false;
  if (steeringEnabled == 1) CancelVowel();
}

}  // namespace zel
