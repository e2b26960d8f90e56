#include "online/Google_Play.h"

#include <cctype>

#include "core/LoadingController.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "core/ui/MenuGates.h"
#include "engine/Constants.h"
#include "online/AccountRecord.h"
#include "online/NetworkManager.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/PlatformSignIn.h"

namespace zel {

namespace {

std::string DigitsOf(const std::string& id) {
  std::string out;
  for (unsigned char c : id)
    if (std::isdigit(c)) out.push_back(static_cast<char>(c));
  return out;
}

}  // namespace

Google_Play::Google_Play(std::shared_ptr<NickDialog> nick_dialog)
    : SignInOverlay(MenuOverlayKind::Google_Play), nick_dialog_(std::move(nick_dialog)) {
  if (!nick_dialog_) nick_dialog_ = std::make_shared<ChangeNameDialog>();
}

Google_Play* Google_Play::Of(Game& game) {
  return dynamic_cast<Google_Play*>(game.Google_Play.get());
}

const char* Google_Play::GameCenterHint(const std::string& language_code) {
  if (language_code == "ru")
    return "если вы хотите играть онлайн, вы должны войти в систему Game Center. Вы можете "
           "сделать это на панели настроек iPhone, на вкладке Game Center или при перезапуске "
           "приложения.";
  if (language_code == "pt")
    return "Se você quer jogar online, você precisa estar logado no serviço Game Center. Você "
           "pode fazê-lo no painel de configurações do iPhone, na guia Game Center ou se você "
           "reiniciar o aplicativo.";
  if (language_code == "hr")
    return "Ako želite igrati online, morate biti prijavljeni u uslugu Game Center. To možete "
           "učiniti na ploči s postavkama za iPhone, na kartici Game Center ili ako ponovno "
           "pokrenete aplikaciju.";
  return "Aby móc korzystać z rozgrywki sieciowej należy zalogować się do usługi Game Center. "
         "Panel logowania znajdziesz w ustawieniach iPhone w zakładce Game Center, albo po "
         "ponownym uruchomieniu aplikacji.";
}

bool Google_Play::IsIos() const {
  return game().device().Os() == "ios";
}

// The game services exist on the phones only.
bool Google_Play::SignInAvailable() const {
  const std::string os = game().device().Os();
  return os == "android" || os == "ios";
}

void Google_Play::EnsureSignedInFor(Object* caller, int caller_event) {
  callback.caller_object = Handle<Object>(caller);
  callback.caller_event = caller_event;
  EnsureSignedIn();
}

void Google_Play::EnsureSignedIn() {
  Game& g = game();
  Globals& gl = globals();
  // The desktop build plays under its fixed identity.
  if (gl.ignoreGooglePlay) {
    FinishLoadingIfLoading(g);
    callback.RunAndClear();
    HideSpinner();
    return;
  }
  // The spinner shows while sign-in works.
  ShowSpinner();
  // A device without the platform sign-in starts without an account.
  if (!SignInAvailable()) {
    FinishLoadingIfLoading(g);
    HideSpinner();
    return;
  }
  // A sign-in kept from an earlier run still has to tell us the player's id: until it
  // has, the player counts as not signed in and the sign-in below answers with it.
  const bool signed_in = g.platform->sign_in->IsSignedIn() && !gl.googlePlayerId.empty();
  if (signed_in && gl.playerName.empty()) {
    // Signed in without a nick: the account is looked up, unless the nick dialog is up.
    if (!nick_dialog_->IsOpen(g)) {
      RequestAccount();
    } else {
      HideSpinner();
    }
    return;
  }
  if (signed_in) {
    // Signed in and known: start-up goes on, or the waiting caller hears of it.
    is_logged_in = 1;
    if (g.engine.scene().Exists<LoadingController>())
      FinishLoadingIfLoading(g);
    else
      callback.RunAndClear();
    HideSpinner();
    return;
  }
  // Not signed in: ask the platform, with the hint timer on iOS.
  iosTryToLogin = 0;
  if (IsIos()) SetTimer(kHintTimer, SecondsToFrames(kHintSeconds));
  Handle<Google_Play> self(this);
  g.platform->sign_in->SignIn([self](bool ok, const std::string& id, const std::string& name) {
    if (Google_Play* gp = self.get()) gp->OnSignInAnswer(ok, id, name);
  });
}

void Google_Play::OnSignInAnswer(bool ok, const std::string& player_id,
                                 const std::string& player_name) {
  Game& g = game();
  // An answer came: the hint is not needed.
  if (IsIos()) ClearTimer(kHintTimer);
  const std::string digits = DigitsOf(player_id);
  // A refusal, or an id without a single digit (it cannot name an account), ends sign-in.
  if (!ok || digits.empty()) {
    FinishLoadingIfLoading(g);
    HideSpinner();
    return;
  }
  // Game Center without a signed-in player.
  if (IsIos() && (digits == "0" || digits == "1")) {
    if (g.engine.scene().name() == "Loading") {
      UserPreferences& p = g.userPreferences();
      if (p.iosProgressCleared == 0) {
        p.user_gender = -1;
        p.currentWorld = 1;
        p.currentLevelId = 0;
        p.currentLevelTransitions = 0;
        p.iosProgressCleared = 1;
        SaveUserPreferences(g);
      }
      for (MenuOverlay* o : g.engine.scene().All<MenuOverlay>())
        if (o->overlay_kind() == MenuOverlayKind::Server_FullScreenAd) o->Destroy();
      FinishLoadingIfLoading(g);
      HideSpinner();
    } else {
      FinishLoadingIfLoading(g);
      HideSpinner();
      ShowGameCenterHintOnce();
    }
    return;
  }
  // Signed in: the player's account is looked up on the game server.
  globals().googlePlayerName = player_name;
  globals().googlePlayerId = digits;
  RequestAccount();
  HideSpinner();
}

void Google_Play::OnTimer(int n) {
  if (n != kHintTimer) return;
  // The answer is still awaited and still decides about start-up.
  HideSpinner();
  ShowGameCenterHintOnce();
}

void Google_Play::ShowGameCenterHintOnce() {
  if (iosTryToLogin == 1) return;
  iosTryToLogin = 1;
  game().platform->dialog->Show("Game Center", GameCenterHint(globals().LanguageCode));
}

void Google_Play::RequestAccount() {
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) {
    game().log.Error("no network manager: the account cannot be looked up");
    FinishLoadingIfLoading(game());
    HideSpinner();
    return;
  }
  nm->LookUpAccount(this, kHandleAccountReply);
}

void Google_Play::RunReplyOperation(int operation) {
  if (operation == kHandleAccountReply) HandleAccountReply();
}

void Google_Play::HandleAccountReply() {
  Game& g = game();
  Record reply = std::move(http_data);
  http_data = nullptr;
  std::optional<AccountRecord> account = CheckAccountRecord(reply, globals().allWorldsNumber);
  if (!account) {
    // A record that fails its check is not used at all: the look-up counts as failed.
    g.log.Warn("account record refused: the look-up counts as failed");
    if (NetworkManager* nm = NetworkManager::Of(g))
      nm->GiveUpEffects();
    else
      FinishLoadingIfLoading(g);
    HideSpinner();
    return;
  }
  // No account yet: the nick dialog takes the callback over.
  if (!account->has_account()) {
    SignInCallback handed = callback;
    callback = SignInCallback();
    nick_dialog_->Open(g, handed);
    HideSpinner();
    return;
  }
  // An account: its progress is merged and start-up goes on.
  MergeAccount(*account);
  FinishLoadingIfLoading(g);
  callback.RunAndClear();
  HideSpinner();
}

void Google_Play::MergeAccount(const AccountRecord& account) {
  Game& g = game();
  UserPreferences& p = g.userPreferences();
  globals().playerName = account.name;
  p.user_gender = account.gender;
  p.user_image = account.avatar;
  if (p.playerMoney < account.score) {
    // Not saved here: the next save of the preferences writes them.
    p.playerMoney = account.score;
    p.currentWorld = account.world;
    p.currentLevelId = account.level;
    p.currentLevelTransitions = account.transitions;
  } else if (NetworkManager* nm = NetworkManager::Of(g)) {
    nm->UploadProgress();
  }
}

}  // namespace zel
