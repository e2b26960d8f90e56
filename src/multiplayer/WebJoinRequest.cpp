/*
 * Receives the reply to a join request and either passes it to the menu still waiting for it or
 * leaves the room that was joined.
 */
#include "multiplayer/WebJoinRequest.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/services/OnlineClient.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

void WebJoinRequest::OnCreate() {
  // Persistence carries the request across scene changes.
  persistent = true;
  visible = false;
}

void WebJoinRequest::RunReplyOperation(int operation) {
  Record reply = std::move(http_data);
  http_data = nullptr;
  if (operation != kJoinReplyOp) return;
  MultiPlayerMenu* menu = scene().First<MultiPlayerMenu>();
  // Decided before Destroy, while this request is still a live object for the menu to compare.
  const bool waited_for = !abandoned && menu && menu->WaitsForJoin(*this);
  Destroy();
  if (waited_for) {
    menu->http_data = std::move(reply);
    menu->HandleJoinGameReply();
    return;
  }
  // A reply without a room id leaves nothing to undo.
  if (auto room = ReadRoomId(reply)) {
    game().log.Info("leaving the web room joined after the search was given up");
    game().online().LeaveOnlineGame(game(), *room);
  }
}

}  // namespace zel
