#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Record.h"
#include "online/CallerRef.h"
#include "online/HttpClient.h"
#include "online/RequestType.h"

namespace zel {

// One request in the queue, whole from the moment it is queued.
struct QueuedRequest {
  static constexpr std::int64_t kUnsent = -4;

  RequestType request_type;                  // what the row asks, for the error-reply rule
  std::string http_request_GET;              // full URL (the request is a POST)
  std::string http_request_POST;             // JSON body
  CallerRef caller_obj;                      // who hears the reply (kNoCaller: no one)
  int caller_obj_return_event = kNoCaller;   // the reply operation it runs (kNoCaller: none)
  std::int64_t actual_request_id = kUnsent;  // exchange on the wire; kUnsent before
  int actual_try_send = 0;  // 0 after the first send, 1 after the re-send, 2: give up
  int try_again_flag = 0;   // 1: the last send failed
  int timeout = 0;          // frames waited since the last send
};

// The game's one client of the game server. Requests wait in a first-in-first-out queue,
// one of them on the wire at a time; a sent row that fails (a time-out, a refused
// exchange, an error status, a reply that is no usable object) is sent once more, and
// given up at its second failure with the connection popup. A good reply runs the
// caller's reply operation.
class NetworkManager : public GameObject {
 public:
  // HTTP statuses that count as a failed send.
  static constexpr int error_values[] = {400, 403, 404, 408, 500, 501, 502, 503, 504};
  static constexpr double check_timeout_time = 0.25;  // s between time-out ticks
  static constexpr double max_timeout = 4;            // s; 1 s while start-up loads
  static constexpr double loading_timeout = 1;
  static constexpr std::int64_t kUnsent = QueuedRequest::kUnsent;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDestroy() override;

  // The queue, first in first out. Rows are added only by Request; tests and the benchmark
  // read them.
  std::vector<QueuedRequest> rows;

  // The body map of the next SendMove (null when empty).
  Record tmp_post_data_map;
  // How many of the coming give-ups pass silently; any reply that decodes to an object
  // resets it.
  int ignore_popup = 0;

  // Queues one complete row: what it asks, who hears the reply (none by default) and the
  // reply operation that caller runs. The request operations below, numbered by
  // RequestType, each queue their own type.
  void Request(RequestType type, CallerRef caller = kNoCaller, int return_event = kNoCaller);
  void RegisterNick(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::RegisterNick, std::move(caller), return_event);
  }
  void LookUpAccount(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::LookUpAccount, std::move(caller), return_event);
  }
  void UploadProgress(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::UploadProgress, std::move(caller), return_event);
  }
  void CloseTimedOutGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::CloseTimedOutGame, std::move(caller), return_event);
  }
  void GetTopScores(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::GetTopScores, std::move(caller), return_event);
  }
  void JoinRandomGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::JoinRandomGame, std::move(caller), return_event);
  }
  void PollGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::PollGame, std::move(caller), return_event);
  }
  void SendMove(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::SendMove, std::move(caller), return_event);
  }
  void UpdateProfile(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::UpdateProfile, std::move(caller), return_event);
  }
  void GetRankPosition(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::GetRankPosition, std::move(caller), return_event);
  }
  void LeaveOnlineGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::LeaveOnlineGame, std::move(caller), return_event);
  }
  void LinkFacebook(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::LinkFacebook, std::move(caller), return_event);
  }
  void CreateFacebookGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::CreateFacebookGame, std::move(caller), return_event);
  }
  void ListFacebookGames(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::ListFacebookGames, std::move(caller), return_event);
  }
  void CloseSolvedGame(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::CloseSolvedGame, std::move(caller), return_event);
  }
  void RegisterPushDevice(CallerRef caller = kNoCaller, int return_event = kNoCaller) {
    Request(RequestType::RegisterPushDevice, std::move(caller), return_event);
  }

  // What a given-up row brings: spinners hidden, the popup by scene and network state, and
  // start-up released unless that popup now holds it until its OK; or nothing but a
  // lowered ignore_popup while that is above 0. Also run for an account record that fails
  // its check.
  void GiveUpEffects();

  int QueueLength() const { return static_cast<int>(rows.size()); }
  HttpClient& http() { return *http_; }

  // The manager of a context (nullptr when none was made).
  static NetworkManager* Of(Game& game);

 private:
  void Poll();
  void SendFirstRow();
  void Send(std::size_t row);
  void OnHttpReply(const HttpResult& r);
  void RetryPass();
  void RemoveRow(std::size_t row);
  void TellUnanswered(const CallerRef& caller);
  void ScheduleRetryPass();
  int RowOf(std::int64_t exchange_id) const;
  bool IsErrorStatus(long http_status) const;
  int LimitFrames() const;
  void ShowGiveUpPopup();
  void ReleaseStartUpUnlessPopup();

  std::unique_ptr<HttpClient> http_;
  int poller_ = -1;
  std::int64_t retry_pass_frame_ = -1;  // frame at whose input stage the retry pass runs
};

}  // namespace zel
