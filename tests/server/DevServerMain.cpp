// The loopback game server as a program, for the desktop build to talk to:
//   zelmora_dev_server [--host 127.0.0.1] [--port 8642] [--salt <salt>] [--data <dir>]
//                      [--room-size 2] [--fill-after <seconds>]
// By default it listens where the desktop build looks for its server and checks uploads
// with the salt the build was configured with. Web rooms take two players, so two desktop
// games meet in one; a room nobody else joins within the wait is filled with players who
// have left (their turns pass). Sentences come from the game data beside the program.
// Beside it run the ad-data server and the social graph of the desktop identities, each
// where the desktop build looks for it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "server/AdServer.h"
#include "server/DesktopFriends.h"
#include "server/FacebookGraph.h"
#include "server/GameServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;  // set by the signal handler only
void OnSignal(int) {
  g_stop = 1;
}

// Port of an address such as "http://127.0.0.1:8642/".
int PortOf(const std::string& url, int fallback) {
  std::size_t scheme = url.find("://");
  std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  std::size_t colon = url.find(':', start);
  if (colon == std::string::npos) return fallback;
  int port = std::atoi(url.c_str() + colon + 1);
  return port > 0 ? port : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = PortOf(ZEL_DEV_SERVER_URL, 8642);
  std::string salt = ZEL_DEV_SERVER_SALT;
  std::filesystem::path data = std::filesystem::path(argv[0]).parent_path() / "data";
  zel::test::GameServer::RoomRules rules{.capacity = 2, .fill_after = std::chrono::seconds(30)};
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--host")
      host = argv[i + 1];
    else if (key == "--port")
      port = std::atoi(argv[i + 1]);
    else if (key == "--salt")
      salt = argv[i + 1];
    else if (key == "--data")
      data = argv[i + 1];
    else if (key == "--room-size")
      rules.capacity = std::atoi(argv[i + 1]);
    else if (key == "--fill-after")
      rules.fill_after = std::chrono::seconds(std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr,
                   "usage: %s [--host H] [--port P] [--salt S] [--data DIR] [--room-size N] "
                   "[--fill-after SECONDS]\n",
                   argv[0]);
      return 2;
    }
  }
  zel::test::GameServer server(salt);
  server.SetSentenceData(data);
  server.SetRoomRules(rules);
  if (!server.Start(host, port)) {
    std::fprintf(stderr, "zelmora_dev_server: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  std::printf("zelmora_dev_server listening on http://%s:%d/\n", host.c_str(), server.port());
  // The ad-data server of the Polish version, with one sample ad of our own art.
  zel::test::AdServer ads;
  if (ads.Start(host, PortOf(ZEL_DEV_ADS_URL, 8643))) {
    ads.ServeSampleAds(ZEL_DEV_ADS_ART);  // its records name the pictures by the bound port
    std::printf("zelmora_dev_server serves ads on http://%s:%d/\n", host.c_str(), ads.port());
  }
  // The social graph: the desktop identities, friends of each other, sign in to it for
  // Facebook games, which the game server knows them in by their Facebook ids.
  zel::test::FacebookGraph graph;
  const std::string graph_url = ZEL_DEV_GRAPH_URL;
  if (!graph_url.empty()) {
    zel::test::SetUpDesktopFriends(graph, server, ZEL_DEV_GRAPH_TOKEN);
    if (graph.Start(host, PortOf(graph_url, 8644)))
      std::printf("zelmora_dev_server serves the social graph on %s\n", graph.BaseUrl().c_str());
  }
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  graph.Stop();
  ads.Stop();
  server.Stop();
  return 0;
}
