#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "online/CallerRef.h"
#include "online/HttpClient.h"
#include "online/RequestType.h"

namespace zel {

// The game's one client of the game server. Requests wait in a first-in-first-out queue,
// one of them on the wire at a time; a sent row that fails (a time-out, a refused
// exchange, an error status, a reply that is no usable object) is sent once more, and
// given up at its second failure with the connection popup. A good reply runs the
// caller's reply operation.
//
// The rows are kept as parallel lists, entry n of each list belonging to row n. A caller
// appends itself (or kNoCaller) to caller_obj and its reply operation's number (or
// kNoCaller) to caller_obj_return_event in the same step in which it runs the request
// operation, before or after it.
class NetworkManager : public GameObject {
 public:
  // HTTP statuses that count as a failed send.
  static constexpr int error_values[] = {400, 403, 404, 408, 500, 501, 502, 503, 504};
  static constexpr double check_timeout_time = 0.25;  // s between time-out ticks
  static constexpr double max_timeout = 4;            // s; 1 s while start-up loads
  static constexpr double loading_timeout = 1;
  static constexpr std::int64_t kUnsent = -4;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDestroy() override;

  // --- the queue, one entry per row ---
  std::vector<std::string> http_request_GET;    // full URL (the request is a POST)
  std::vector<std::string> http_request_POST;   // JSON body
  std::vector<std::int64_t> actual_request_id;  // exchange on the wire; kUnsent before
  std::vector<int> actual_try_send;  // 0 after the first send, 1 after the re-send, 2: give up
  std::vector<int> try_again_flag;   // 1: the last send failed
  std::vector<int> timeout;          // frames waited since the last send
  // Written by the callers themselves.
  std::vector<CallerRef> caller_obj;
  std::vector<int> caller_obj_return_event;

  // The body map of the next SendMove (null when empty).
  Record tmp_post_data_map;
  // How many of the coming give-ups pass silently; any reply that decodes to an object
  // resets it.
  int ignore_popup = 0;

  // --- request operations, numbered by RequestType; each appends one complete row ---
  void Request(RequestType type);
  void RegisterNick() { Request(RequestType::RegisterNick); }
  void LookUpAccount() { Request(RequestType::LookUpAccount); }
  void UploadProgress() { Request(RequestType::UploadProgress); }
  void CloseTimedOutGame() { Request(RequestType::CloseTimedOutGame); }
  void GetTopScores() { Request(RequestType::GetTopScores); }
  void JoinRandomGame() { Request(RequestType::JoinRandomGame); }
  void PollGame() { Request(RequestType::PollGame); }
  void SendMove() { Request(RequestType::SendMove); }
  void UpdateProfile() { Request(RequestType::UpdateProfile); }
  void GetRankPosition() { Request(RequestType::GetRankPosition); }
  void LeaveOnlineGame() { Request(RequestType::LeaveOnlineGame); }
  void LinkFacebook() { Request(RequestType::LinkFacebook); }
  void CreateFacebookGame() { Request(RequestType::CreateFacebookGame); }
  void ListFacebookGames() { Request(RequestType::ListFacebookGames); }
  void CloseSolvedGame() { Request(RequestType::CloseSolvedGame); }
  void RegisterPushDevice() { Request(RequestType::RegisterPushDevice); }

  // What a given-up row brings: spinners hidden, the popup by scene and network state, and
  // start-up released unless that popup now holds it until its OK; or nothing but a
  // lowered ignore_popup while that is above 0. Also run for an account record that fails
  // its check.
  void GiveUpEffects();

  int QueueLength() const { return static_cast<int>(http_request_GET.size()); }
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
  void ScheduleRetryPass();
  int RowOf(std::int64_t exchange_id) const;
  bool IsErrorStatus(long http_status) const;
  int LimitFrames() const;
  void ShowGiveUpPopup();
  void ReleaseStartUpUnlessPopup();

  std::unique_ptr<HttpClient> http_;
  std::vector<RequestType> request_type_;  // what each row asks, for the error-reply rule
  int poller_ = -1;
  std::int64_t retry_pass_frame_ = -1;  // frame at whose input stage the retry pass runs
};

}  // namespace zel
