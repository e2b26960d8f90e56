#include "online/RequestBodies.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/UserPreferences.h"
#include "platform/Crypto.h"

namespace zel {

std::string get_string_from_date(const std::tm& date) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", date.tm_year + 1900,
                date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
  return buf;
}

std::string ProgressSignature(const std::string& player_id, long long world, long long level,
                              long long money, const std::string& date, const std::string& salt) {
  std::string text = player_id + std::to_string(world) + std::to_string(level) +
                     std::to_string(money) + player_id + date + salt;
  return Sha1Hex(text);
}

namespace {

void PutId(Record& body, const Globals& g) {
  body["google_id"] = g.googlePlayerId;
  body["ios"] = g.is_ios;
}

Record ProgressUpload(Game& game) {
  const Globals& g = game.globals;
  const UserPreferences& p = game.userPreferences();
  const std::string date = get_string_from_date(game.device().LocalNow());
  Record body = Record::object();
  PutId(body, g);
  body["world"] = p.currentWorld;
  body["level"] = p.currentLevelId;
  body["transitions"] = p.currentLevelTransitions;
  body["cash"] = p.playerMoney;
  body["date"] = date;
  body["s"] = ProgressSignature(g.googlePlayerId, p.currentWorld, p.currentLevelId, p.playerMoney,
                                date, game.config.build.progress_salt);
  return body;
}

}  // namespace

Record BuildRequestBody(Game& game, RequestType type, Record* move_map) {
  Globals& g = game.globals;
  // Read only by the requests that send preferences, which exist from start-up on.
  auto prefs = [&game]() -> const UserPreferences& { return game.userPreferences(); };
  Record body = Record::object();
  switch (type) {
    case RequestType::RegisterNick:
      body["google_id"] = g.googlePlayerId;
      body["name"] = g.playerNameTMP;
      body["ios"] = g.is_ios;
      break;
    case RequestType::LookUpAccount:
    case RequestType::ListFacebookGames:
      PutId(body, g);
      break;
    case RequestType::UploadProgress:
      body = ProgressUpload(game);
      break;
    case RequestType::CloseTimedOutGame:
    case RequestType::PollGame:
    case RequestType::LeaveOnlineGame:
    case RequestType::CloseSolvedGame:
      PutId(body, g);
      body["room_id"] = g.roomIdInternet;
      break;
    case RequestType::GetTopScores:
      break;
    case RequestType::JoinRandomGame:
      PutId(body, g);
      body["gender"] = prefs().user_gender;
      body["avatar"] = prefs().user_image;
      body["name"] = g.playerName;
      break;
    case RequestType::SendMove:
      if (move_map && move_map->is_object()) body = std::move(*move_map);
      if (move_map) *move_map = nullptr;
      break;
    case RequestType::UpdateProfile:
      PutId(body, g);
      body["avatar"] = prefs().user_image;
      body["gender"] = prefs().user_gender;
      break;
    case RequestType::GetRankPosition:
      body["name"] = g.playerName;
      body["score"] = prefs().playerMoney;
      break;
    case RequestType::LinkFacebook:
      PutId(body, g);
      body["facebook_id"] = g.facebookId;
      break;
    case RequestType::CreateFacebookGame:
      PutId(body, g);
      body["users"] = g.facebookUsers;
      g.facebookUsers.clear();
      break;
    case RequestType::RegisterPushDevice:
      PutId(body, g);
      body["device_id"] = g.device_id;
      break;
  }
  return body;
}

}  // namespace zel
