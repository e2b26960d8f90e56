#include "online/RequestType.h"

namespace zel {

RequestRoute RouteOf(RequestType type) {
  switch (type) {
    case RequestType::RegisterNick:
      return {kPlayerService, 0};
    case RequestType::LookUpAccount:
      return {kPlayerService, 1};
    case RequestType::UploadProgress:
      return {kPlayerService, 5};
    case RequestType::CloseTimedOutGame:
      return {kGameRoomService, 6};
    case RequestType::GetTopScores:
      return {kPlayerService, 4};
    case RequestType::JoinRandomGame:
      return {kGameRoomService, 0};
    case RequestType::PollGame:
      return {kGameRoomService, 2};
    case RequestType::SendMove:
      return {kGameRoomService, 1};
    case RequestType::UpdateProfile:
      return {kPlayerService, 6};
    case RequestType::GetRankPosition:
      return {kPlayerService, 7};
    case RequestType::LeaveOnlineGame:
      return {kGameRoomService, 3};
    case RequestType::LinkFacebook:
      return {kPlayerService, 8};
    case RequestType::CreateFacebookGame:
      return {kGameRoomService, 4};
    case RequestType::ListFacebookGames:
      return {kGameRoomService, 5};
    case RequestType::CloseSolvedGame:
      return {kGameRoomService, 6};
    case RequestType::RegisterPushDevice:
      return {kPlayerService, 9};
  }
  return {kPlayerService, 0};
}

std::string RequestUrl(const std::string& game_server_url, RequestType type) {
  RequestRoute r = RouteOf(type);
  return game_server_url + r.service + "?t=" + std::to_string(r.code);
}

}  // namespace zel
