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

template <class T>
void EraseAt(std::vector<T>& list, std::size_t row) {
  if (row < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
}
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

void NetworkManager::Request(RequestType type) {
  Record body = BuildRequestBody(game(), type, &tmp_post_data_map);
  http_request_GET.push_back(RequestUrl(globals().gameServerUrl, type));
  http_request_POST.push_back(body.dump());
  actual_request_id.push_back(kUnsent);
  try_again_flag.push_back(0);
  actual_try_send.push_back(0);
  timeout.push_back(0);
  request_type_.push_back(type);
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
  if (http_request_GET.empty() || actual_request_id[0] != kUnsent) return;
  Send(0);
  try_again_flag[0] = 0;
  actual_try_send[0] = 0;
  timeout[0] = 0;
}

void NetworkManager::Send(std::size_t row) {
  actual_request_id[row] = http_->Start(http_request_GET[row], http_request_POST[row]);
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
  for (std::size_t i = 0; i < actual_request_id.size(); ++i) {
    if (actual_request_id[i] == kUnsent) continue;
    timeout[i] += kTickFrames;
    if (timeout[i] >= limit) {
      try_again_flag[i] = 1;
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
  for (std::size_t i = 0; i < actual_request_id.size(); ++i)
    if (actual_request_id[i] == exchange_id) return static_cast<int>(i);
  return -1;
}

bool NetworkManager::IsErrorStatus(long http_status) const {
  return std::find(std::begin(error_values), std::end(error_values), http_status) !=
         std::end(error_values);
}

void NetworkManager::OnHttpReply(const HttpResult& r) {
  // 1. An answer to an earlier send of a row sent again since, or of a row given up.
  const int found = RowOf(r.id);
  if (found < 0) return;
  const auto row = static_cast<std::size_t>(found);
  // 2. Progress reports never come from this client.
  if (r.status == 1) return;
  // 3.
  if (r.status < 0) {
    try_again_flag[row] = 1;
    ScheduleRetryPass();
    return;
  }
  // 4.
  if (IsErrorStatus(r.http_status)) {
    try_again_flag[row] = 1;
    if (r.http_status == 404) actual_try_send[row] = 2;
    ScheduleRetryPass();
    return;
  }
  // 5. Sent again by the pass its time-out brings.
  DecodedReply reply = DecodeReply(r.body);
  if (reply.kind == ReplyClass::Unusable) {
    try_again_flag[row] = 1;
    return;
  }
  // 6.
  ignore_popup = 0;
  const RequestType type = request_type_[row];
  CallerRef caller = row < caller_obj.size() ? caller_obj[row] : CallerRef(kNoCaller);
  const int event = row < caller_obj_return_event.size() ? caller_obj_return_event[row] : kNoCaller;
  if (row >= caller_obj.size() || row >= caller_obj_return_event.size())
    game().log.Error("server request without a caller entry: reply dropped");
  // 9. The row leaves before anyone is told, so a receiver may queue its next request.
  RemoveRow(row);
  Scene& scene = game().engine.scene();
  if (reply.kind == ReplyClass::Error) {
    // 7.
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
  // 8.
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
  for (std::size_t i = 0; i < actual_request_id.size();) {
    const bool sent = actual_request_id[i] != kUnsent;
    if (sent && try_again_flag[i] == 1 && actual_try_send[i] == 0) {
      Send(i);
      try_again_flag[i] = 0;
      actual_try_send[i] = 1;
      timeout[i] = 0;
      ++i;
    } else if (sent &&
               ((try_again_flag[i] == 1 && actual_try_send[i] == 1) || actual_try_send[i] == 2)) {
      // Removed without a third transmission: nobody would wait for its answer.
      http_->Cancel(actual_request_id[i]);
      RemoveRow(i);
      GiveUpEffects();
    } else {
      ++i;
    }
  }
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
  EraseAt(http_request_GET, row);
  EraseAt(http_request_POST, row);
  EraseAt(actual_request_id, row);
  EraseAt(actual_try_send, row);
  EraseAt(try_again_flag, row);
  EraseAt(timeout, row);
  EraseAt(request_type_, row);
  EraseAt(caller_obj, row);
  EraseAt(caller_obj_return_event, row);
}

}  // namespace zel
