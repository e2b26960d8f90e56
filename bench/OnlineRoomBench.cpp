// One frame of a web-mode game room whose remote seat is on turn, polling the loopback
// server every two seconds and replaying the other player's passes, next to the same room
// of two seats offline (hot seat). Goal: within 0.1 ms of the offline frame.
#include <benchmark/benchmark.h>

#include "BenchRoom.h"
#include "multiplayer/GameRecord.h"
#include "online/NetworkManager.h"
#include "server/GameServer.h"
#include "server/ScriptedClient.h"

namespace {

using json = nlohmann::json;

std::unique_ptr<zel::test::TestGame> DrawnRoom(const std::string& url) {
  zel::test::TestGame::Options o;
  o.draw = true;
  o.wire = [url](zel::Game& g) {
    g.config.build.server_host_pl = url;
    g.config.build.server_host_other = url;
    zel::WireDesktop(g);
  };
  return std::make_unique<zel::test::TestGame>(o);
}

void Seat(zel::Globals& g, const json& record) {
  g.players.clear();
  const auto seats = zel::ReadSeats(record);
  if (!seats) return;
  for (const zel::GameUser& u : *seats)
    g.players.push_back(
        {{"name", u.name}, {"gender", u.gender}, {"avatar", u.avatar}, {"turn", u.turn}});
}

void BM_OnlineRoomFrameWhileTheRemoteSeatPolls(benchmark::State& state) {
  zel::test::GameServer server("bench-salt");
  server.SetSentence("KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE", "PRZYSŁOWIE");
  server.SetRoomRules({.capacity = 2});
  server.Start();
  zel::test::ScriptedClient peer(server.port());
  const auto join = [&](const char* id, const char* name) {
    return peer.Rooms(
        0, {{"google_id", id}, {"ios", 0}, {"gender", 1}, {"avatar", 1}, {"name", name}});
  };
  const int room = join("777", "OLGA").json["room_id"].get<int>();
  join("22222", "DESKTOP2");
  const json record = peer.Rooms(2, {{"google_id", "22222"}, {"ios", 0}, {"room_id", room}}).json;
  auto t = DrawnRoom(server.BaseUrl());
  t->Frame(5);
  zel::Globals& g = t->globals();
  g.roomIdInternet = room;
  g.currentBotType = -1;
  g.reconectInternetMode = 0;
  Seat(g, record);
  g.webModeSentence = "KTO RANO#WSTAJE TEMU#PAN BÓG#DAJE";
  g.IsMultiplayerGameMode = 1;
  // Short local turns, so the remote seat's turns come round often.
  g.TimeOnRoundInternet = 2;
  t->game().engine.GotoScene("Level");
  t->Frame(60);
  long long next_move = 1;
  int frame = 0;
  for (auto _ : state) {
    t->Frame(1);
    // Every few seconds the other player passes, so replays run among the polls.
    if (++frame % 60 == 0) {
      state.PauseTiming();
      auto r = server.FindRoom(room);
      if (r && r->turn == 0) {
        next_move = static_cast<long long>(r->moves.size()) + 1;
        peer.Rooms(
            1, {{"google_id", "777"},
                {"ios", 0},
                {"room_id", room},
                {"moves", {{{"state", 7}, {"result", ""}, {"turn", 0}, {"move_id", next_move}}}}});
      }
      state.ResumeTiming();
    }
  }
  state.counters["moves"] = static_cast<double>(server.FindRoom(room)->moves.size());
  state.counters["polls"] = server.CountOf("ZelmoraGameController.php", 2);
  t.reset();
  server.Stop();
}
BENCHMARK(BM_OnlineRoomFrameWhileTheRemoteSeatPolls)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2400);

void BM_OfflineRoomFrameOfTwoSeats(benchmark::State& state) {
  auto t = DrawnRoom("http://127.0.0.1:1/");
  t->Frame(5);
  zel::Globals& g = t->globals();
  g.roomIdInternet = -1;
  g.currentBotType = -1;
  Seat(g, json{{"users",
                {{{"name", "GRACZ 1"}, {"gender", 1}, {"avatar", 1}, {"turn", 0}},
                 {{"name", "GRACZ 2"}, {"gender", 2}, {"avatar", 1}, {"turn", 1}}}}});
  g.IsMultiplayerGameMode = 1;
  t->game().engine.GotoScene("Level");
  t->Frame(60);
  for (auto _ : state) t->Frame(1);
}
BENCHMARK(BM_OfflineRoomFrameOfTwoSeats)->Unit(benchmark::kMillisecond)->Iterations(2400);

}  // namespace
