#pragma once
#include <string>

namespace zel {

// The sixteen requests of the game server; the value is the number of the request
// operation of NetworkManager.
enum class RequestType {
  RegisterNick = 0,
  LookUpAccount = 1,
  UploadProgress = 2,
  CloseTimedOutGame = 3,
  GetTopScores = 4,
  JoinRandomGame = 5,
  PollGame = 6,
  SendMove = 7,
  UpdateProfile = 8,
  GetRankPosition = 9,
  LeaveOnlineGame = 10,
  LinkFacebook = 11,
  CreateFacebookGame = 12,
  ListFacebookGames = 13,
  CloseSolvedGame = 14,
  RegisterPushDevice = 15,
};

inline constexpr const char* kPlayerService = "zelmora.php";
inline constexpr const char* kGameRoomService = "ZelmoraGameController.php";

struct RequestRoute {
  const char* service;
  int code;
};

// The service and code a request is sent to.
RequestRoute RouteOf(RequestType type);

// gameServerUrl + service + "?t=" + code.
std::string RequestUrl(const std::string& game_server_url, RequestType type);

}  // namespace zel
