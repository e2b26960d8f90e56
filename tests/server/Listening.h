#pragma once
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zel::test {

// Binds the server to host and port (any free port for 0) and serves it on its own thread,
// returning once it takes connections: the port, or -1 when it cannot bind.
int ServeInBackground(httplib::Server& http, const std::string& host, int port,
                      std::thread& thread);

// Stops serving, waits for the thread and drops the server. Requests held on purpose must
// have been let go first, or the thread waits for them.
void StopServing(std::unique_ptr<httplib::Server>& http, std::thread& thread);

}  // namespace zel::test
