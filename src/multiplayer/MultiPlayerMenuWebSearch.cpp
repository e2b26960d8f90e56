// The web-mode search of the multiplayer menu: the room is joined, polled every two seconds
// and shown as four seats until the server starts the game.
#include <algorithm>

#include "core/Analytics.h"
#include "core/Game.h"
#include "core/Globals.h"
#include "core/SceneCovers.h"
#include "core/services/OnlineClient.h"
#include "engine/Constants.h"
#include "game/SentenceLayout.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerModeButton.h"
#include "multiplayer/WebJoinRequest.h"
#include "multiplayer/WebModeCancelButton.h"
#include "multiplayer/WebModeCaption.h"
#include "multiplayer/WebModePlayer.h"
#include "online/NetworkManager.h"

namespace zel {

namespace {

// The sentence of a started game, decoded and checked against the board before the game
// room takes it: broken text or one that cannot stand on the board starts nothing.
std::optional<std::string> CheckedSentence(const Record& record) {
  // The fields are read without a test of their own. HandlePollGameReply calls this only for a
  // record that ValidateInternetDataOneGame has accepted.
  auto sentence = DecodeSentenceChecked(record["question"]["question"].get<std::string>());
  if (!sentence) return std::nullopt;
  std::vector<PlacedCharacter> placed;
  std::string why_not;
  if (!PlaceSentence(*sentence, placed, why_not)) return std::nullopt;
  return sentence;
}

}  // namespace

void MultiPlayerMenu::StartGameSearch() {
  NetworkManager* nm = NetworkManager::Of(game());
  if (!nm) return;
  WebJoinRequest* request = scene().Create<WebJoinRequest>();
  // Kept so that WaitsForJoin can tell this request from an older one. search_running stays false
  // until the join reply brings a room.
  join_request_ = request;
  nm->JoinRandomGame(request, WebJoinRequest::kJoinReplyOp);
  start_handled_ = false;
  Analytics_SendEvent(game(), "Kolo Zelmory", "Gra sieciowa");
}

void MultiPlayerMenu::RunReplyOperation(int operation) {
  if (operation == kPollReplyOp) HandlePollGameReply();
  // Clears the reply whatever the handler did with it, including when it returned early without
  // taking it.
  http_data = nullptr;
}

bool MultiPlayerMenu::WaitsForJoin(const WebJoinRequest& request) const {
  // An emptied handle yields null, which equals no request's address, so the answer is false once
  // the reply was handled or the search ended.
  return join_request_.get() == &request;
}

void MultiPlayerMenu::ShowWebModeScreen() {
  Scene& s = scene();
  // Whatever stood on the menu's screens before goes, the hiding mode buttons aside.
  for (MenuScreenPart* p : s.All<MenuScreenPart>())
    if (!dynamic_cast<MultiplayerModeButton*>(p)) p->Destroy();
  const double w = s.view().w, k = globals().scaleUI;
  s.CreateAt<WebModeCaption>(w / 2, y + 100 * k);
  s.CreateAt<WebModeCancelButton>(w / 2, y + 650 * k);
}

void MultiPlayerMenu::LeaveSearchRoom(int room_id) {
  game().online().LeaveOnlineGame(game(), room_id);
}

// Works on this side only and sends the server nothing; SlideOutFromTab and CancelWebSearch send
// the leave message themselves. It can be called with no search under way.
void MultiPlayerMenu::EndWebSearch() {
  search_running = false;
  if (WebJoinRequest* request = join_request_.get()) request->abandoned = true;
  join_request_ = Handle<WebJoinRequest>();
  ClearTimer(kPollTimer);
  ClearTimer(kGameStartWaitTimer);
}

void MultiPlayerMenu::QueuePoll() {
  // Without a joined room there is nothing to ask about, so a timer that fires late sends no
  // request.
  if (!search_running) return;
  game().online().PollGame(game(), *this, kPollReplyOp);
}

void MultiPlayerMenu::HandleJoinGameReply() {
  const Record reply = std::move(http_data);
  http_data = nullptr;
  join_request_ = Handle<WebJoinRequest>();
  const std::optional<int> room = ReadRoomId(reply);
  if (!room) {
    game().log.Warn("join reply without a usable room id");
    BackToModeSelection();
    return;
  }
  // Has to run before the seats are created, because it destroys every menu part except the mode
  // buttons.
  ShowWebModeScreen();
  globals().roomIdInternet = *room;
  search_running = true;
  SetTimer(kPollTimer, SecondsToFrames(kPollPeriod));
  Scene& s = scene();
  webPlayers.clear();
  const double w = s.view().w, top = y + 250 * globals().scaleUI;
  for (int i = 0; i < kSeatColourCount; ++i)
    webPlayers.emplace_back(s.CreateAt<WebModePlayer>(0, top, static_cast<enum SeatColour>(i)));
  const double a = webPlayers[0]->FrameWidth(), g = (w - 4 * a) / 8;
  // Seats are placed by their centres here, with half a gap at each end. For a view 1080 wide and
  // frames of 200, g is 35 and the centres are 135, 405, 675 and 945: 35 at the ends, 70 between
  // frames.
  for (int i = 0; i < kSeatColourCount; ++i) webPlayers[i]->x = g * (2 * i + 1) + a * i + a / 2;
  const auto users = ReadUsers(reply);
  if (!users) return;
  // The own seat: the last entry under the player's nick, shown at once as it stands.
  int own = -1;
  for (std::size_t i = 0; i < users->size() && i < webPlayers.size(); ++i)
    if ((*users)[i].name == globals().playerName) own = static_cast<int>(i);
  if (own >= 0) {
    WebModePlayer* seat = webPlayers[static_cast<std::size_t>(own)].get();
    // Set before RevealJoinedOpponents runs, which passes over seats with ready 1 and so leaves
    // the player's own seat alone.
    seat->ready = 1;
    seat->isUser = 1;
    seat->playerName = globals().playerName;
    seat->nameLabelAlpha = 1;
    seat->FitSeatName();
  }
  if (users->size() > 1) RevealJoinedOpponents(reply);
  for (const auto& h : webPlayers)
    if (WebModePlayer* p = h.get()) p->SetUpWebSeat();
  for (WebModeCaption* c : s.All<WebModeCaption>()) c->ShowSearchingPlayers();
}

void MultiPlayerMenu::RevealJoinedOpponents(const Record& reply) {
  const auto users = ReadUsers(reply);
  if (!users || users->empty()) return;
  const int d = static_cast<int>(users->size()) - 1;
  std::vector<WebModePlayer*> revealed;
  for (std::size_t i = 0; i < users->size() && i < webPlayers.size(); ++i) {
    WebModePlayer* seat = webPlayers[i].get();
    // The list holds everyone in the room, not just newcomers, so seats that are already ready are
    // skipped here.
    if (!seat || seat->ready == 1) continue;
    const GameUser& u = (*users)[i];
    seat->Reveal(u.gender, u.avatar, u.name);
    revealed.push_back(seat);
  }
  game().random.Shuffle(revealed);
  // The first seat after the shuffle gets the longest wait, which is why it becomes
  // last_revealed_. With four users and three seats to reveal, d is 3 and the waits are 3, 2 and
  // 1. If nobody is revealed, last_revealed_ keeps its earlier value.
  for (std::size_t k = 0; k < revealed.size(); ++k)
    revealed[k]->StopRollingAfter(std::max(0, d - static_cast<int>(k)));
  if (!revealed.empty()) last_revealed_ = revealed.front();
}

void MultiPlayerMenu::HandlePollGameReply() {
  // Drops a reply that arrives after the search was cancelled, or after a start was already taken.
  if (!search_running || start_handled_) return;
  const Record reply = std::move(http_data);
  if (!reply.is_object()) return;
  if (reply.contains("result") && reply["result"] == -1) {
    // The room is gone: polling ends, the screen waits for cancel.
    ClearTimer(kPollTimer);
    return;
  }
  // A record that fails its checks is asked for again at the normal period.
  const std::optional<std::vector<GameUser>> seats =
      ValidateInternetDataOneGame(reply) ? ReadSeats(reply) : std::nullopt;
  const std::optional<std::string> sentence =
      seats && reply["start"] == 1 ? CheckedSentence(reply) : std::nullopt;
  // The order of the tests matters: start is read only when seats has a value, that is, from a
  // record that passed validation.
  if (!seats || (reply["start"] == 1 && !sentence)) {
    SetTimer(kPollTimer, SecondsToFrames(kPollPeriod));
    return;
  }
  if (reply["start"] != 1) {
    RevealJoinedOpponents(reply);
    // Set again on the reply, so the period counts from the answer and not from the request.
    SetTimer(kPollTimer, SecondsToFrames(kPollPeriod));
    return;
  }
  Globals& g = globals();
  g.reconectInternetMode = 0;
  g.currentBotType = -1;
  g.players.clear();
  for (const GameUser& u : *seats) g.players.push_back(MakeSeatEntry(u.name, u.gender, "", u.turn));
  // MakeSeatEntry is not given the avatar, so it is added afterwards. Both loops follow the order
  // of seats, which keeps the indices matched.
  for (std::size_t i = 0; i < seats->size(); ++i) g.players[i]["avatar"] = (*seats)[i].avatar;
  g.webModeSentence = *sentence;
  g.webModeHint = reply["question"]["hint"].get<std::string>();
  // last_revealed_ is emptied before the reveal so that a value afterwards means this reply
  // revealed someone. If it stays empty, the seat from an earlier poll is used, and failing that
  // the last ready seat.
  const Handle<WebModePlayer> before = last_revealed_;
  last_revealed_ = Handle<WebModePlayer>();
  RevealJoinedOpponents(reply);
  start_handled_ = true;
  ClearTimer(kPollTimer);
  WebModePlayer* last = last_revealed_.get() ? last_revealed_.get() : before.get();
  if (!last) {
    for (const auto& h : webPlayers)
      if (WebModePlayer* p = h.get(); p && p->ready == 1) last = p;
  }
  // With no seat to wait for, or its name already showing, the wait starts now. Otherwise
  // goToGameRoom marks the seat whose reveal the start depends on.
  if (!last || last->NameShown()) {
    ArmGameStart();
    return;
  }
  last->goToGameRoom = 1;
}

void MultiPlayerMenu::ArmGameStart() {
  // A cancel during the last reveal clears search_running, so a call that comes after it starts
  // nothing.
  if (!start_handled_ || !search_running) return;
  SetTimer(kGameStartWaitTimer, SecondsToFrames(kGameStartWait));
}

void MultiPlayerMenu::CancelWebSearch() {
  // Once the cover is on its way the game is entered; the cancel comes too late.
  if (scene().Exists<LeaveRoomAnimation>()) return;
  // Read first, because BackToModeSelection clears search_running through EndWebSearch. If the
  // join reply has not come yet this is false, and no leave message is sent.
  const bool joined = search_running;
  BackToModeSelection();
  if (joined) LeaveSearchRoom(globals().roomIdInternet);
}

}  // namespace zel
