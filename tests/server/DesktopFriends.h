#pragma once
#include <string>
#include <vector>

namespace zel::test {

class FacebookGraph;
class GameServer;

// Someone the desktop's development graph knows: a desktop identity (ZEL_DESKTOP_PLAYER
// 1-9) or one of the made-up friends every identity has.
struct DesktopFriend {
  std::string facebook_id;  // also the game server's account id
  std::string nick;         // the game server's nick
  std::string name;         // the graph's name
  int gender = 1;
};

// The nine desktop identities (2222N, DESKTOPN), then the made-up friends.
std::vector<DesktopFriend> DesktopFriends();

// Fills the development graph and game server so the desktop identities meet there: every
// one a graph user with a portrait of its own, signed in with "<token_base>-<id>", every
// one a friend of all the others, and every one an account the game server knows by its
// Facebook id (the made-up friends too, so a game with them starts; they never move).
void SetUpDesktopFriends(FacebookGraph& graph, GameServer& server, const std::string& token_base);

// A square portrait of our own, side 200 px, as PNG bytes; `look` picks the colours.
std::string PortraitPng(int look, bool long_hair);

}  // namespace zel::test
