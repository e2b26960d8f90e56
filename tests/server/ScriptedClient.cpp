/*
 * Posts JSON to a loopback server through a new client per call and turns the reply into a status
 * and a parsed body.
 */
#include "server/ScriptedClient.h"

#include <httplib.h>

namespace zel::test {

ScriptedClient::Answer ScriptedClient::Post(const std::string& service, int code,
                                            const nlohmann::json& body) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_tcp_nodelay(true);
  Answer answer;
  auto res = client.Post("/" + folder_ + service + "?t=" + std::to_string(code), body.dump(),
                         "application/json");
  if (!res) return answer;
  answer.status = res->status;
  answer.json = nlohmann::json::parse(res->body, nullptr, false);
  // With exceptions off, a failed parse gives a discarded value, stored here as null.
  if (answer.json.is_discarded()) answer.json = nullptr;
  return answer;
}

}  // namespace zel::test
