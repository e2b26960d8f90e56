/*
 * Runs an HTTP server on a background thread for a test and takes it down again, with server and
 * thread both owned by the caller.
 */
#include "server/Listening.h"

#include <httplib.h>

#include <chrono>

namespace zel::test {

int ServeInBackground(httplib::Server& http, const std::string& host, int port,
                      std::thread& thread) {
  const int bound =
      port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return -1;
  thread = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

void StopServing(std::unique_ptr<httplib::Server>& http, std::thread& thread) {
  if (http) http->stop();
  // Joined before the reset, since the thread uses the server by reference.
  if (thread.joinable()) thread.join();
  http.reset();
}

}  // namespace zel::test
