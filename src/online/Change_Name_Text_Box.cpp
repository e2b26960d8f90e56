/*
 * Holds the nick being edited and keeps it in step with the device's keyboard. OnStep polls the
 * keyboard while it is up, and both that and the closing callback feed TakeTyped, which
 * capitalises, trims and then validates the text. ValidateLength writes the outcome straight into
 * OK's isEnabled.
 */
#include "online/Change_Name_Text_Box.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "engine/Utf8.h"
#include "online/Change_Name.h"
#include "online/Change_Name_Ok.h"
#include "platform/services/TextEntry.h"

namespace zel {

namespace {
constexpr const char* kBoxSprite = "spr_nick_text_box";
constexpr const char* kCursorSprite = "spr_text_cursor";
constexpr Color kTextColour = Color::Rgb(32, 70, 153);

// Cuts between characters, so a multi-byte one is not split: two characters of "ŁÓDŹ" give "ŁÓ",
// which is four bytes. A shorter text comes back whole.
std::string FirstChars(const std::string& utf8, int n) {
  std::vector<std::string> chars = SplitUtf8Chars(utf8);
  std::string out;
  for (int i = 0; i < n && i < static_cast<int>(chars.size()); ++i) out += chars[i];
  return out;
}
}  // namespace

Change_Name_Text_Box::Change_Name_Text_Box(Change_Name* dialog) : dialog_(dialog) {}

int Change_Name_Text_Box::Length(const std::string& utf8) {
  return static_cast<int>(DecodeUtf8(utf8).size());
}

void Change_Name_Text_Box::OnCreate() {
  screen_fixed = true;
  depth = Change_Name::kDepth + 1;
  sprite = kBoxSprite;
  SetHitBox(-kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2);
  // The Google Play name is the first suggestion and may be empty or under 5 characters. OK does
  // not exist yet, so the dialog calls ValidateLength once it has made both.
  text = FirstChars(StringUpperPolishCharacters(globals().googlePlayerName), max_string_length);
}

bool Change_Name_Text_Box::TakesPress() const {
  const Change_Name* d = dialog_.get();
  return d && !d->Leaving();
}

void Change_Name_Text_Box::ShowKeyboard() {
  if (keyboard_up) return;
  TextEntry& entry = *game().platform->text_entry;
  keyboard_up = true;
  // Matching seen_ to the text handed to the keyboard keeps the first step from taking it as new
  // typing.
  seen_ = text;
  cursor_alpha = 1;
  // The callback holds the box weakly, since the box may be destroyed before the keyboard answers.
  Handle<Change_Name_Text_Box> self(this);
  entry.Open(text, [self](std::optional<std::string> typed) {
    Change_Name_Text_Box* box = self.get();
    if (!box) return;
    box->keyboard_up = false;
    // Without a typed value the nick stays as the last step left it.
    if (typed) box->TakeTyped(*typed);
  });
}

void Change_Name_Text_Box::HideKeyboard() {
  if (!keyboard_up) return;
  keyboard_up = false;
  game().platform->text_entry->Close();
}

// The keyboard must not stay open for a box that is gone.
void Change_Name_Text_Box::OnDestroy() {
  HideKeyboard();
}

void Change_Name_Text_Box::TakeTyped(const std::string& typed) {
  // seen_ keeps the raw text, not the capitals. For "anna" the nick is "ANNA", and comparing the
  // keyboard with that would find a change on every step.
  seen_ = typed;
  text = StringUpperPolishCharacters(typed);
  TrimToMaxLength();
  ValidateLength();
}

void Change_Name_Text_Box::TrimToMaxLength() {
  if (Length(text) <= max_string_length) return;
  text = FirstChars(text, max_string_length);
  // The keyboard's text is cut too, with seen_ set to the same value so the next step sees no
  // change. In the closing callback keyboard_up is already false, so the keyboard is left alone.
  if (keyboard_up) {
    TextEntry& entry = *game().platform->text_entry;
    seen_ = FirstChars(entry.Text(), max_string_length);
    entry.SetText(seen_);
  }
}

void Change_Name_Text_Box::ValidateLength() {
  Change_Name* d = dialog_.get();
  Change_Name_Ok* ok = d ? d->ok_button() : nullptr;
  if (!ok) return;
  const int n = Length(text);
  // Both limits are included: 5 and 14 characters pass, 4 do not.
  ok->isEnabled = n >= min_string_length && n <= max_string_length ? 1 : 0;
}

void Change_Name_Text_Box::OnStep() {
  if (!keyboard_up) return;
  TextEntry& entry = *game().platform->text_entry;
  // The player closed the keyboard (or confirmed it, which its callback took).
  if (!entry.IsOpen()) {
    keyboard_up = false;
    return;
  }
  const std::string typed = entry.Text();
  if (typed != seen_) TakeTyped(typed);
  cursor_alpha += cursor_dir_ * kCursorSpeed / kFrameRate;
  // At either end the value is clamped and the direction turned, so the cursor fades between 0 and
  // 1, about half a second each way.
  if (cursor_alpha <= 0 || cursor_alpha >= 1) {
    cursor_alpha = std::clamp(cursor_alpha, 0.0, 1.0);
    cursor_dir_ = -cursor_dir_;
  }
}

void Change_Name_Text_Box::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const double cy = scene().view().y + y;
  canvas.DrawSprite(kBoxSprite, 0, x, cy, 1, 1, 0, Color::White(), alpha);
  TextStyle s = TextStyle::Centred(kFontText);
  s.color = kTextColour;
  s.alpha = alpha;
  s.xscale = s.yscale = kTextScale;
  canvas.DrawText(s, text, x, cy);
  if (keyboard_up) {
    double w = 0, h = 0;
    canvas.MeasureText(s, text, w, h);
    // The text is centred on x, so its right end is at x + w / 2; the cursor stands 8 beyond it.
    canvas.DrawSprite(kCursorSprite, 0, x + w / 2 + 8, cy, 1, 1, 0, Color::White(),
                      alpha * cursor_alpha);
  }
}

}  // namespace zel
