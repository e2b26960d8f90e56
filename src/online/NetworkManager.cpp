#include "online/NetworkManager.h"

#include <algorithm>

#include "core/LoadingController.h"
#include "engine/Constants.h"
#include "online/Google_Play.h"
#include "online/NoNetworkPopUp.h"
#include "online/ReplyDecoding.h"
#include "online/RequestBodies.h"

namespace zel {

namespace {
enum Timer { kTick = 0 };
const int kTickFrames = SecondsToFrames(NetworkManager::check_timeout_time);
}  // namespace

NetworkManager* NetworkManager::Of(Game& game) {
  return dynamic_cast<NetworkManager*>(game.NetworkManager.get());
}

void NetworkManager::OnCreate() {
  persistent = true;
  visible = false;
  http_ = std::make_unique<HttpClient>(game().log);
  poller_ = game().engine.AddPoller([this] { Poll(); });
  SetTimer(kTick, kTickFrames);
}

void NetworkManager::OnDestroy() {
  if (poller_ >= 0) game().engine.RemovePoller(poller_);
  poller_ = -1;
}

void NetworkManager::Request(RequestType type, CallerRef caller, int return_event) {
  Record body = BuildRequestBody(game(), type, &tmp_post_data_map);
  QueuedRequest row{.request_type = type,
                    .http_request_GET = RequestUrl(globals().gameServerUrl, type),
                    .http_request_POST = body.dump(),
                    .caller_obj = std::move(caller),
                    .caller_obj_return_event = return_event};
  rows.push_back(std::move(row));
}

// Input stage of every frame: the retry pass when it is due, then the first row goes out
// when it waits, then the exchanges that ended are read.
void NetworkManager::Poll() {
  if (retry_pass_frame_ >= 0 && game().engine.frame_number() >= retry_pass_frame_) {
    retry_pass_frame_ = -1;
    RetryPass();
  }
  SendFirstRow();
  for (const HttpResult& r : http_->Poll()) OnHttpReply(r);
}

void NetworkManager::SendFirstRow() {
  if (rows.empty() || rows[0].actual_request_id != kUnsent) return;
  Send(0);
  QueuedRequest& first = rows[0];
  first.try_again_flag = 0;
  first.actual_try_send = 0;
  first.timeout = 0;
}

void NetworkManager::Send(std::size_t row) {
  QueuedRequest& r = rows[row];
  r.actual_request_id = http_->Start(r.http_request_GET, r.http_request_POST);
}

int NetworkManager::LimitFrames() const {
  Game& g = game();
  const bool loading = g.engine.HasCurrentScene() && g.engine.scene().Exists<LoadingController>();
  return SecondsToFrames(loading ? loading_timeout : max_timeout);
}

void NetworkManager::OnTimer(int n) {
  if (n != kTick) return;
  SetTimer(kTick, kTickFrames);
  const int limit = LimitFrames();
  bool flagged = false;
  for (QueuedRequest& row : rows) {
    if (row.actual_request_id == kUnsent) continue;
    row.timeout += kTickFrames;
    if (row.timeout >= limit) {
      row.try_again_flag = 1;
      flagged = true;
    }
  }
  if (flagged) ScheduleRetryPass();
}

void NetworkManager::ScheduleRetryPass() {
  // Several requests in one frame give one pass, on the next frame.
  if (retry_pass_frame_ < 0) retry_pass_frame_ = game().engine.frame_number() + 1;
}

int NetworkManager::RowOf(std::int64_t exchange_id) const {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].actual_request_id == exchange_id) return static_cast<int>(i);
  return -1;
}

bool NetworkManager::IsErrorStatus(long http_status) const {
  return std::find(std::begin(error_values), std::end(error_values), http_status) !=
         std::end(error_values);
}

void NetworkManager::OnHttpReply(const HttpResult& r) {
  // An answer to an earlier send of a row sent again since, or of a row given up, is dropped.
  const int found = RowOf(r.id);
  if (found < 0) return;
  const auto row = static_cast<std::size_t>(found);
  // Progress reports never come from this client.
  if (r.status == 1) return;
  // A failed exchange is sent again by the next retry pass.
  if (r.status < 0) {
    rows[row].try_again_flag = 1;
    ScheduleRetryPass();
    return;
  }
  // An error status is sent again too; a 404 is given up at the next pass.
  if (IsErrorStatus(r.http_status)) {
    rows[row].try_again_flag = 1;
    if (r.http_status == 404) rows[row].actual_try_send = 2;
    ScheduleRetryPass();
    return;
  }
  // A reply that is no usable object is sent again by the pass its time-out brings.
  DecodedReply reply = DecodeReply(r.body);
  if (reply.kind == ReplyClass::Unusable) {
    rows[row].try_again_flag = 1;
    return;
  }
  // A usable reply: the server is reachable, so coming give-ups show their popup again.
  ignore_popup = 0;
  const RequestType type = rows[row].request_type;
  CallerRef caller = std::move(rows[row].caller_obj);
  const int event = rows[row].caller_obj_return_event;
  // The row leaves before anyone is told, so a receiver may queue its next request.
  RemoveRow(row);
  Scene& scene = game().engine.scene();
  if (reply.kind == ReplyClass::Error) {
    // An error reply: the server-problem popup, or sign-in told it will hear nothing.
    TellUnanswered(caller);
    if (IsServerProblem(reply.value)) {
      if (!scene.Exists<NoNetworkPopUp>())
        NoNetworkPopUp::CreateInView(game())->ShowServerProblem();
    } else if (type == RequestType::LookUpAccount) {
      // Sign-in waits for this answer and will never hear it: let it go on.
      ReleaseStartUpUnlessPopup();
      if (auto* gp = Google_Play::Of(game())) gp->HideSpinner();
    }
    return;
  }
  // The reply goes to the caller's receivers, when someone waits for it.
  if (caller.is_none() || event == kNoCaller) return;
  std::vector<ReplyReceiver*> receivers = caller.Receivers(scene);
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    ReplyReceiver* rr = receivers[i];
    // Each receiver owns its copy; the last one takes the decoded map itself.
    rr->http_data = i + 1 == receivers.size() ? std::move(reply.value) : reply.value;
    rr->return_event = event;
    rr->RunReplyOperation(event);
  }
}

void NetworkManager::RetryPass() {
  for (std::size_t i = 0; i < rows.size();) {
    QueuedRequest& row = rows[i];
    const bool sent = row.actual_request_id != kUnsent;
    if (sent && row.try_again_flag == 1 && row.actual_try_send == 0) {
      Send(i);
      row.try_again_flag = 0;
      row.actual_try_send = 1;
      row.timeout = 0;
      ++i;
    } else if (sent && ((row.try_again_flag == 1 && row.actual_try_send == 1) ||
                        row.actual_try_send == 2)) {
      // Removed without a third transmission: nobody would wait for its answer.
      http_->Cancel(row.actual_request_id);
      const CallerRef caller = row.caller_obj;
      RemoveRow(i);
      TellUnanswered(caller);
      GiveUpEffects();
    } else {
      ++i;
    }
  }
}

void NetworkManager::TellUnanswered(const CallerRef& caller) {
  if (!game().engine.HasCurrentScene()) return;
  for (ReplyReceiver* rr : caller.Receivers(game().engine.scene())) rr->OnRequestUnanswered();
}

void NetworkManager::GiveUpEffects() {
  if (ignore_popup > 0) {
    --ignore_popup;
    return;
  }
  Game& g = game();
  if (auto* gp = Google_Play::Of(g)) gp->HideSpinner();
  ShowGiveUpPopup();
  ReleaseStartUpUnlessPopup();
}

void NetworkManager::ShowGiveUpPopup() {
  Game& g = game();
  if (!g.engine.HasCurrentScene() || g.engine.scene().Exists<NoNetworkPopUp>()) return;
  const std::string scene = g.engine.scene().name();
  if (!g.device().NetworkUp()) {
    if (scene == "Loading" || scene == "Logo") return;
    NoNetworkPopUp* popup = NoNetworkPopUp::CreateInView(g);
    if (scene == "Level")
      popup->ShowDisconnected();
    else
      popup->ShowNoInternet();
  } else {
    NoNetworkPopUp::CreateInView(g)->ShowServerProblem();
  }
}

void NetworkManager::ReleaseStartUpUnlessPopup() {
  Game& g = game();
  // Start-up goes on without the server, but a popup standing in the loading scene would go
  // with it, unanswered, 0.4 s later under the leaving cover: its OK releases start-up.
  if (g.engine.HasCurrentScene() && g.engine.scene().Exists<NoNetworkPopUp>()) return;
  FinishLoadingIfLoading(g);
}

void NetworkManager::RemoveRow(std::size_t row) {
  if (row < rows.size()) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace zel
