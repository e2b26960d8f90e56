// The game-room service of the loopback server: web rooms filled by joining players, their
// moves, leaving, and the Facebook games of friends.
#include <algorithm>
#include <fstream>

#include "server/GameServer.h"
#include "server/ServiceHelpers.h"

namespace zel::test {

namespace {

using json = nlohmann::json;

constexpr const char* kRooms = "ZelmoraGameController.php";
constexpr int kFacebookTurnSeconds = 86400;

std::string LanguageOf(const std::string& folder) {
  if (folder == "zelmora_pt/") return "pt";
  if (folder == "zelmora_hr/") return "hr";
  if (folder == "zelmora_ru/") return "ru";
  return "pl";
}

// A whole number of a body in [lo, hi].
bool WholeIn(const json& body, const char* key, long long lo, long long hi, long long& out) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_number_integer()) return false;
  out = it->get<long long>();
  return out >= lo && out <= hi;
}

// The questions of one sentence file: "question_text" and "hint" of each section.
std::vector<std::pair<std::string, std::string>> ReadQuestions(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("question_text=", 0) == 0) out.emplace_back(line.substr(14), "");
    if (line.rfind("hint=", 0) == 0 && !out.empty()) out.back().second = line.substr(5);
  }
  return out;
}

}  // namespace

void GameServer::SetRoomRules(RoomRules rules) {
  std::lock_guard<std::mutex> lock(mu_);
  room_rules_ = rules;
}

void GameServer::SetSentence(std::string sentence, std::string hint) {
  std::lock_guard<std::mutex> lock(mu_);
  fixed_sentence_ = {std::move(sentence), std::move(hint)};
}

void GameServer::SetSentenceData(std::filesystem::path data_dir) {
  std::lock_guard<std::mutex> lock(mu_);
  sentence_data_ = std::move(data_dir);
}

std::optional<GameRoom> GameServer::FindRoom(int room_id) {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = rooms_.find(room_id);
  if (it == rooms_.end()) return std::nullopt;
  return it->second;
}

void GameServer::AdvanceClock(std::chrono::seconds by) {
  std::lock_guard<std::mutex> lock(mu_);
  for (auto& [id, room] : rooms_) {
    room.created -= by;
    room.turn_began -= by;
  }
}

// A Facebook player whose day ran out has lost the game: the seat shows as gone.
void GameServer::TimeOutIfTheTurnRanOut(GameRoom& room) {
  if (!room.facebook || !room.start || room.finished ||
      GameRoom::clock::now() - room.turn_began < std::chrono::seconds(room.turn_seconds))
    return;
  if (room.turn >= 0 && room.turn < static_cast<int>(room.seats.size()))
    room.seats[static_cast<std::size_t>(room.turn)].connected = 0;
}

std::vector<int> GameServer::RoomIds() {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<int> ids;
  for (const auto& [id, room] : rooms_) ids.push_back(id);
  return ids;
}

void GameServer::ChooseSentence(GameRoom& room) {
  if (fixed_sentence_) {
    room.sentence = fixed_sentence_->first;
    room.hint = fixed_sentence_->second;
    return;
  }
  room.sentence = "ALA MA KOTA";
  room.hint = "ZDANIE";
  if (sentence_data_.empty()) return;
  const int world = std::uniform_int_distribution<int>(1, 21)(random_);
  auto questions = ReadQuestions(
      sentence_data_ / "worlds_sentences" /
      ("world_sentences_" + std::to_string(world) + "_" + LanguageOf(room.folder) + ".ini"));
  if (questions.empty()) return;
  const auto& q =
      questions[std::uniform_int_distribution<std::size_t>(0, questions.size() - 1)(random_)];
  room.sentence = q.first;
  room.hint = q.second;
}

void GameServer::FillIfWaitedLongEnough(GameRoom& room) {
  if (room.start || room.facebook || room_rules_.fill_after.count() <= 0 ||
      GameRoom::clock::now() - room.created < room_rules_.fill_after)
    return;
  static const char* names[] = {"ANNA", "PIOTR", "OLGA"};
  for (int i = 0; static_cast<int>(room.seats.size()) < room.capacity; ++i) {
    RoomSeat guest;
    guest.google_id = "guest-" + std::to_string(i);
    guest.name = names[i % 3];
    guest.gender = i % 2 == 0 ? 2 : 1;
    guest.avatar = i;
    guest.connected = 0;  // plays nothing: the server passes its turns
    room.seats.push_back(guest);
  }
  room.Begin();
}

// Runs under the server's lock.
void GameServer::AddGameRoomService() {
  // Finds the room of a body's "room_id" that the asker sits in.
  auto seat_in = [](GameServer& s, const json& b, GameRoom*& room) -> int {
    long long id = 0;
    if (!WholeIn(b, "room_id", 0, 1LL << 31, id)) return -2;
    auto it = s.rooms_.find(static_cast<int>(id));
    if (it == s.rooms_.end()) return -2;
    room = &it->second;
    return room->SeatOf(Text(b, "google_id"), Ios(b));
  };
  // 0: join a random web room.
  routes_[{kRooms, 0}] = [](GameServer& s, const json& b, Received& rec) -> json {
    const std::string id = Text(b, "google_id"), name = Text(b, "name");
    long long gender = 0, avatar = 0;
    if (id.empty() || name.empty() || !WholeIn(b, "gender", -1, 2, gender) ||
        !WholeIn(b, "avatar", -1, 9, avatar))
      return ErrorReply();
    GameRoom* room = nullptr;
    for (auto& [rid, r] : s.rooms_)
      if (!r.facebook && !r.start && r.folder == rec.folder &&
          (static_cast<int>(r.seats.size()) < r.capacity || r.SeatOf(id, Ios(b)) >= 0)) {
        room = &r;
        break;
      }
    if (!room) {
      GameRoom& r = s.rooms_[s.next_room_id_];
      r.id = s.next_room_id_++;
      r.folder = rec.folder;
      r.capacity = std::max(1, std::min(4, s.room_rules_.capacity));
      r.turn_seconds = s.room_rules_.turn_seconds;
      s.ChooseSentence(r);
      room = &r;
    }
    if (room->SeatOf(id, Ios(b)) < 0) {
      RoomSeat seat;
      seat.google_id = id;
      seat.ios = Ios(b);
      seat.name = name;
      seat.gender = gender == 1 ? 1 : 2;
      seat.avatar = avatar < 0 ? 0 : avatar;
      room->seats.push_back(seat);
    }
    if (static_cast<int>(room->seats.size()) >= room->capacity) room->Begin();
    json users = json::array();
    for (const RoomSeat& seat : room->seats)
      users.push_back({{"name", seat.name}, {"gender", seat.gender}, {"avatar", seat.avatar}});
    return {{"room_id", room->id}, {"users", users}};
  };
  // 1: moves of the asker's own seat. An out-of-turn post is refused with an answer all the
  // same; a move id stored already is taken as the re-send it is.
  routes_[{kRooms, 1}] = [seat_in](GameServer& s, const json& b, Received&) -> json {
    GameRoom* room = nullptr;
    const int seat = seat_in(s, b, room);
    if (seat == -2) return {{"result", -1}};
    auto moves = b.find("moves");
    if (seat < 0 || moves == b.end() || !moves->is_array() || moves->empty())
      return {{"result", -2}};
    for (const json& upload : *moves)
      if (room->AddMove(seat, upload) == GameRoom::Post::Refused) return {{"result", -2}};
    return {{"result", 0}};
  };
  // 2: the room as the asker sees it.
  routes_[{kRooms, 2}] = [seat_in](GameServer& s, const json& b, Received&) -> json {
    GameRoom* room = nullptr;
    const int seat = seat_in(s, b, room);
    if (seat == -2) return {{"result", -1}};
    s.FillIfWaitedLongEnough(*room);
    s.TimeOutIfTheTurnRanOut(*room);
    return room->Record(seat, ScrambleForTransport(room->sentence));
  };
  // 3: leave a room. The seat stays, marked as gone; a room nobody is left in closes.
  routes_[{kRooms, 3}] = [seat_in](GameServer& s, const json& b, Received&) -> json {
    GameRoom* room = nullptr;
    const int seat = seat_in(s, b, room);
    if (seat >= 0) {
      room->seats[static_cast<std::size_t>(seat)].connected = 0;
      if (room->Connected() == 0)
        s.rooms_.erase(room->id);
      else
        room->PassDisconnected();
    }
    return {{"result", 0}};
  };
  // 4: a Facebook game of the asker (first in "users") and friends, by their Facebook ids.
  routes_[{kRooms, 4}] = [](GameServer& s, const json& b, Received& rec) -> json {
    Account* asker = s.AccountOf(rec, b);
    auto ids = b.find("users");
    if (!asker || ids == b.end() || !ids->is_array() || ids->size() < 2 || ids->size() > 4)
      return ErrorReply();
    GameRoom room;
    room.facebook = true;
    room.folder = rec.folder;
    room.turn_seconds = kFacebookTurnSeconds;
    for (const json& fb : *ids) {
      if (!fb.is_string()) return ErrorReply();
      const std::string fid = fb.get<std::string>();
      const std::string prefix = rec.folder + "\n";
      auto found = std::find_if(s.accounts_.begin(), s.accounts_.end(), [&](const auto& kv) {
        return kv.first.rfind(prefix, 0) == 0 && kv.second.facebook_id == fid;
      });
      if (found == s.accounts_.end()) return ErrorReply();
      RoomSeat seat;
      const std::string& key = found->first;
      seat.ios = key[prefix.size()] == '1' ? 1 : 0;
      seat.google_id = key.substr(prefix.size() + 2);
      seat.name = found->second.name;
      seat.gender = found->second.gender;
      seat.avatar = found->second.avatar;
      seat.facebook_id = fid;
      room.seats.push_back(seat);
    }
    room.capacity = static_cast<int>(room.seats.size());
    room.id = s.next_room_id_++;
    s.ChooseSentence(room);
    room.Begin();
    const int id = room.id;
    s.rooms_[id] = std::move(room);
    return {{"result", 0}, {"room_id", id}};
  };
  // 5: the asker's Facebook games.
  routes_[{kRooms, 5}] = [](GameServer& s, const json& b, Received& rec) -> json {
    const std::string id = Text(b, "google_id");
    if (id.empty()) return ErrorReply();
    json rooms = json::array();
    for (auto& [rid, room] : s.rooms_) {
      s.TimeOutIfTheTurnRanOut(room);
      const int seat = room.SeatOf(id, Ios(b));
      if (room.facebook && room.folder == rec.folder && seat >= 0 &&
          room.seats[static_cast<std::size_t>(seat)].closed == 0)
        rooms.push_back(room.Record(seat, ScrambleForTransport(room.sentence)));
    }
    return {{"rooms", rooms}};
  };
  // 6: close a game the asker sits in (solved, or timed out).
  routes_[{kRooms, 6}] = [seat_in](GameServer& s, const json& b, Received&) -> json {
    GameRoom* room = nullptr;
    const int seat = seat_in(s, b, room);
    if (seat < 0) return {{"result", 0}};
    // A Facebook game goes only once every player has closed it: the others still read
    // its last moves from it.
    room->seats[static_cast<std::size_t>(seat)].closed = 1;
    const bool all_closed = std::all_of(room->seats.begin(), room->seats.end(),
                                        [](const RoomSeat& st) { return st.closed == 1; });
    if (!room->facebook || all_closed) s.rooms_.erase(room->id);
    return {{"result", 0}};
  };
}

}  // namespace zel::test
