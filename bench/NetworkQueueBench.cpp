// Per-frame cost of the request queue while a request is on the wire and unanswered: the
// manager's poll of the HTTP client, its time-out tick and the frame loop around it, in a
// scene that holds nothing else.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Game.h"
#include "online/NetworkManager.h"
#include "support/Harness.h"

namespace {

// A listening socket that never accepts: the kernel completes the connection and takes
// the request, and no answer ever comes.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void BM_NetworkQueueFrameWithRequestInFlight(benchmark::State& state) {
  SilentListener silent;
  zel::test::TestGame t({.boot = false});
  zel::Game& game = t.game();
  game.globals.gameServerUrl = "http://127.0.0.1:" + std::to_string(silent.port()) + "/zelmora/";
  zel::NetworkManager* nm = nullptr;
  game.engine.RegisterScene(
      "Bench", {1080, 1920, [&nm](zel::Scene& s) { nm = s.Create<zel::NetworkManager>(); }});
  game.engine.Start("Bench");
  game.NetworkManager = zel::Handle<zel::Object>(nm);
  auto ask = [&] { nm->GetTopScores(); };
  ask();
  t.Frame(2);  // on the wire
  for (auto _ : state) {
    // Held at 0, the row's time-out never runs out: the same exchange stays on the wire
    // (the tick still counts it every 15 frames).
    nm->rows[0].timeout = 0;
    t.Frame();
  }
  state.counters["in_flight"] = nm->http().InFlight();
}
BENCHMARK(BM_NetworkQueueFrameWithRequestInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
