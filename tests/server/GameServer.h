#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/GameRoom.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zel::test {

// A small game server on this machine that speaks the game's player service, keeps its
// accounts in memory, records every request it receives and can be told to misbehave per
// request. Tests start one on an ephemeral port; the desktop build talks to one started
// as a program.
class GameServer {
 public:
  struct Account {
    std::string name;
    nlohmann::json gender = -1;  // as sent back: a number, or numeric text in some tests;
    nlohmann::json avatar = -1;  // -1 until the player chooses a profile
    long long score = 0;
    nlohmann::json world = 1;
    nlohmann::json level = 0;
    int transitions = 0;
    std::string facebook_id;  // linked with the Facebook link request
    std::string device_id;    // the push device
  };

  // How the game-room service fills its web rooms.
  struct RoomRules {
    int capacity = 4;  // a web room starts when this many have joined
    // A waiting room that has not filled by then starts with made-up players who have left
    // (the server passes their turns); 0: never.
    std::chrono::milliseconds fill_after{0};
    int turn_seconds = 45;
  };

  // One request as it arrived.
  struct Received {
    std::string folder;   // "zelmora/", "zelmora_pt/", ...
    std::string service;  // "zelmora.php"
    int code = -1;        // the "t" of the query
    std::string body;
    nlohmann::json json;  // the body decoded (null when it was no JSON)
    std::chrono::steady_clock::time_point at;
    bool signature_ok = false;  // uploads only: "s" matched the body and the salt
  };

  // How the server answers requests of one service and code.
  struct Fault {
    enum class Kind {
      None,
      Delay,   // answers normally after `delay`
      Hang,    // never answers (until the server stops or ReleaseHangs)
      Close,   // starts the answer, then closes the connection
      Status,  // answers with `status` and a JSON object body
      Body,    // answers 200 with `body` as it stands
    };
    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};
    int status = 200;
    std::string body;
    int times = -1;  // how many requests it applies to; -1: all of them

    static Fault Delay(std::chrono::milliseconds d, int times = -1) {
      return {Kind::Delay, d, 200, {}, times};
    }
    static Fault Hang(int times = -1) { return {Kind::Hang, {}, 200, {}, times}; }
    static Fault Close(int times = -1) { return {Kind::Close, {}, 200, {}, times}; }
    static Fault Status(int status, int times = -1) {
      return {Kind::Status, {}, status, {}, times};
    }
    static Fault Body(std::string body, int times = -1) {
      return {Kind::Body, {}, 200, std::move(body), times};
    }
  };

  // A service's answer to a decoded body, under the server's lock.
  using Handler =
      std::function<nlohmann::json(GameServer&, const nlohmann::json& body, Received& record)>;

  explicit GameServer(std::string salt);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Listens on host:port (0: any free port) from a thread of its own; false when it
  // cannot bind.
  bool Start(const std::string& host = "127.0.0.1", int port = 0);
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;

  // Adds or replaces the answer of a service and code (the game-room service plugs in so).
  void Route(const std::string& service, int code, Handler handler);

  void SetFault(const std::string& service, int code, Fault fault);
  void SetPlayerFault(int code, Fault fault) { SetFault("zelmora.php", code, std::move(fault)); }
  void ClearFaults();
  // Lets every hanging request go (answered normally).
  void ReleaseHangs();

  // Accounts are kept per language folder and platform ("ios").
  void PutAccount(const std::string& google_id, Account account,
                  const std::string& folder = "zelmora/", int ios = 0);
  std::optional<Account> FindAccount(const std::string& google_id,
                                     const std::string& folder = "zelmora/", int ios = 0);

  // --- the game-room service ---
  void SetRoomRules(RoomRules rules);
  // The sentence of every room made from now on (plain text, "#" between lines).
  void SetSentence(std::string sentence, std::string hint);
  // Rooms draw their sentence from the game's data files under this folder.
  void SetSentenceData(std::filesystem::path data_dir);
  std::optional<GameRoom> FindRoom(int room_id);
  // Time passes for every room at once (a Facebook game's turn lasts a day).
  void AdvanceClock(std::chrono::seconds by);
  std::vector<int> RoomIds();

  std::vector<Received> Requests();
  std::vector<Received> RequestsFor(const std::string& service, int code);
  int CountOf(const std::string& service, int code);
  // Requests held now by a delay or a hang.
  int Holding() const;

  const std::string& salt() const { return salt_; }
  static std::string Sha1Hex(const std::string& text);

 private:
  void Handle(const httplib::Request& req, httplib::Response& res);
  void AddPlayerService();
  void AddGameRoomService();
  std::string AccountKey(const std::string& folder, int ios, const std::string& id) const;
  Account* AccountOf(const Received& rec, const nlohmann::json& body);
  void ChooseSentence(GameRoom& room);
  void FillIfWaitedLongEnough(GameRoom& room);
  void TimeOutIfTheTurnRanOut(GameRoom& room);
  bool TakeFault(const std::string& service, int code, Fault& out);

  std::string salt_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::condition_variable released_;
  bool stopping_ = false;
  int release_generation_ = 0;
  int holding_ = 0;
  std::map<std::pair<std::string, int>, Handler> routes_;
  std::map<std::pair<std::string, int>, Fault> faults_;
  std::map<std::string, Account> accounts_;  // by AccountKey
  RoomRules room_rules_;
  std::map<int, GameRoom> rooms_;
  int next_room_id_ = 1;
  std::optional<std::pair<std::string, std::string>> fixed_sentence_;
  std::filesystem::path sentence_data_;
  std::mt19937 random_{12345};
  std::map<std::string, long long> scores_;  // nick -> money, for the ranking
  std::vector<Received> received_;
};

}  // namespace zel::test
