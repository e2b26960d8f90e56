/*
 * Sends the nick from the text box to the server and acts on the answer. SubmitNick parks the nick
 * in playerNameTMP and HandleNickReply moves it to playerName only when the server accepts it, so
 * a refusal leaves the old nick in place. send_data_to_server is 1 from the request until a
 * refusal or an unanswered request, which keeps a second one from going out meanwhile.
 */
#include "online/Change_Name_Ok.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/LoadingController.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "online/Change_Name.h"
#include "online/Change_Name_Text_Box.h"
#include "online/NetworkManager.h"

namespace zel {

namespace {
constexpr const char* kSprite = "spr_dialog_ok_button";
constexpr double kLabelWidth = 145;
constexpr double kDisabledAlpha = 0.6;

}  // namespace

Change_Name_Ok::Change_Name_Ok(Change_Name* dialog) : dialog_(dialog) {}

void Change_Name_Ok::OnCreate() {
  screen_fixed = true;
  depth = Change_Name::kDepth + 2;
  sprite = kSprite;
  SetHitBox(-Change_Name::kButtonW / 2, -Change_Name::kButtonH / 2, Change_Name::kButtonW / 2,
            Change_Name::kButtonH / 2);
}

bool Change_Name_Ok::TakesPress() const {
  const Change_Name* d = dialog_.get();
  return d && !d->Leaving();
}

void Change_Name_Ok::OnPress(double px, double py) {
  PressTracker::OnPress(px, py);
  if (isPressed) PlaySound(game(), "ClickSound", 0);
}

void Change_Name_Ok::SubmitNick() {
  Change_Name* d = dialog_.get();
  // The box sets isEnabled from the nick's length, so a nick of the wrong length stops here.
  if (!d || !d->FullyShown() || isEnabled != 1 || send_data_to_server != 0) return;
  Change_Name_Text_Box* box = d->text_box();
  if (box) box->HideKeyboard();
  d->ClearErrors();
  globals().playerNameTMP = box ? box->text : std::string();
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) {
    game().log.Error("no network manager: the nick cannot be registered");
    // Returning before the flag is set leaves OK usable for another try.
    return;
  }
  // Set before the call: if the request ended inside it, setting the flag afterwards would leave
  // OK locked.
  send_data_to_server = 1;
  nm->RegisterNick(this, kHandleNickReply);
}

void Change_Name_Ok::RunReplyOperation(int operation) {
  if (operation == kHandleNickReply) HandleNickReply();
}

void Change_Name_Ok::HandleNickReply() {
  // The reply is taken out of http_data and the field reset, so the same reply is not handled
  // twice.
  Record reply = std::move(http_data);
  http_data = nullptr;
  Change_Name* d = dialog_.get();
  // The type is checked before the value is read. Only a numeric result of 0 accepts the nick; a
  // missing or textual result counts as a refusal.
  const bool accepted = reply.is_object() && reply.contains("result") &&
                        reply["result"].is_number() && reply["result"].get<double>() == 0;
  if (!accepted) {
    send_data_to_server = 0;
    // An err_code of -1 picks the bad-word message and every other refusal the one for a taken
    // nick.
    const bool bad_word = reply.is_object() && reply.contains("err_code") &&
                          reply["err_code"].is_number() && reply["err_code"].get<double>() == -1;
    if (d) {
      if (bad_word)
        d->ShowBadWordError();
      else
        d->ShowNickTakenError();
    }
    return;
  }
  Game& g = game();
  // The nick is put in place before the uploads, since the server takes none from an empty nick.
  // This happens even if the dialog is gone by now.
  globals().playerName = globals().playerNameTMP;
  if (NetworkManager* nm = NetworkManager::Of(g)) {
    const UserPreferences& p = g.userPreferences();
    // The profile goes out only when both gender and portrait are chosen; progress goes out either
    // way.
    if (p.user_gender != -1 && p.user_image != -1) nm->UpdateProfile();
    nm->UploadProgress();
  }
  if (d) d->FadeOut();
  FinishLoadingIfLoading(g);
  callback.RunAndClear();
}

void Change_Name_Ok::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const double cy = scene().view().y + y;
  const bool enabled = isEnabled == 1;
  const Color face = enabled && isPressed ? Color::Rgb(128, 128, 128) : Color::White();
  // A disabled button is drawn at 0.6 of the dialog's alpha, so it still fades with the rest.
  const double a = enabled ? alpha : kDisabledAlpha * alpha;
  canvas.DrawSprite(kSprite, 0, x, cy, 1, 1, 0, face, a);
  TextStyle s = TextStyle::Centred(kFontTitle);
  s.color = !enabled ? Color::Rgb(157, 91, 86)
                     : (isPressed ? Color::Rgb(115, 46, 16) : Color::Rgb(229, 92, 32));
  s.alpha = a;
  const std::string label = GetString(game(), "ok_button");
  s.xscale = s.yscale = BestFitSingleLine(game(), label, s.font, kLabelWidth, 1, 1);
  canvas.DrawText(s, label, x, cy);
}

}  // namespace zel
