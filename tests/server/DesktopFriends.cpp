/*
 * Builds the desktop's test population and loads it into the graph and the game server. The list
 * from DesktopFriends drives everything: its order picks portrait colours and avatars, and its id
 * prefix tells desktop identities from made-up friends. Users and accounts go in first, then
 * sign-ins and friendships, because PutUser replaces a whole user record, friends included.
 * Portraits are drawn as SVG text and turned into PNG bytes.
 */
#include "server/DesktopFriends.h"

#include <array>

#include "server/FacebookGraph.h"
#include "server/GameServer.h"
#include "server/PngBytes.h"

namespace zel::test {

namespace {

struct Look {
  const char* top;  // the background's gradient
  const char* bottom;
  const char* skin;
  const char* hair;
  const char* shirt;
};

// Colours of the game's palette, so the portraits sit well beside the menu.
constexpr std::array<Look, 8> kLooks{{
    {"#8fd3ff", "#3d8fe0", "#f6cfa8", "#5a3a22", "#f28c28"},
    {"#ffd59a", "#f28c28", "#e8b48a", "#2f2320", "#3d8fe0"},
    {"#b8f0a8", "#4caf50", "#f9dcc0", "#c9772e", "#8e5bd6"},
    {"#dcc6ff", "#8e5bd6", "#c98d66", "#1f1a1a", "#4caf50"},
    {"#ffc2d4", "#e0567d", "#f6cfa8", "#e6c15a", "#3d8fe0"},
    {"#a8ecec", "#2aa8a8", "#8d5b3e", "#16110f", "#f2c230"},
    {"#fff0a0", "#f2c230", "#f9dcc0", "#8a4a2a", "#e0567d"},
    {"#c6d4ff", "#5b6fd6", "#e8b48a", "#6b6b6b", "#2aa8a8"},
}};

// Later shapes cover earlier ones, so the order of the pieces matters: long hair goes down before
// shirt, neck and face to hang behind them, and the fringe comes after the face to lie on top.
std::string PortraitSvg(const Look& c, bool long_hair) {
  std::string s =
      R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)~"
      R"~(<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">)~";
  s += std::string(R"~(<stop offset="0" stop-color=")~") + c.top + R"~("/>)~";
  s += std::string(R"~(<stop offset="1" stop-color=")~") + c.bottom + R"~("/>)~";
  s += R"~(</linearGradient></defs><rect width="200" height="200" fill="url(#bg)"/>)~";
  if (long_hair)
    s += std::string(
             R"~(<path d="M56 104 Q50 42 100 40 Q150 42 144 104 L150 156 L50 156 Z" fill=")~") +
         c.hair + R"~("/>)~";
  s += std::string(R"~(<path d="M28 200 Q32 146 100 140 Q168 146 172 200 Z" fill=")~") + c.shirt +
       R"~("/>)~";
  s += std::string(R"~(<rect x="87" y="116" width="26" height="32" rx="9" fill=")~") + c.skin +
       R"~(" opacity="0.85"/>)~";
  s += std::string(R"~(<ellipse cx="100" cy="92" rx="36" ry="42" fill=")~") + c.skin + R"~("/>)~";
  s += std::string(
           R"~(<path d="M62 90 Q58 48 100 46 Q142 48 138 90 Q128 64 100 63 Q72 64 62 90 Z" )~") +
       R"~(fill=")~" + c.hair + R"~("/>)~";
  s +=
      R"~(<circle cx="86" cy="95" r="4.5" fill="#2b2b3a"/><circle cx="114" cy="95" r="4.5" fill="#2b2b3a"/>)~"
      R"~(<circle cx="77" cy="108" r="6" fill="#ff8a8a" opacity="0.4"/>)~"
      R"~(<circle cx="123" cy="108" r="6" fill="#ff8a8a" opacity="0.4"/>)~"
      R"~(<path d="M87 113 Q100 124 113 113" stroke="#8a3b3b" stroke-width="4" fill="none" )~"
      R"~(stroke-linecap="round"/></svg>)~";
  return s;
}

}  // namespace

std::vector<DesktopFriend> DesktopFriends() {
  std::vector<DesktopFriend> out;
  // Gives ids "22221" to "22229"; SetUpDesktopFriends recognises these people by the "2222"
  // prefix.
  for (char n = '1'; n <= '9'; ++n)
    out.push_back(
        {std::string("2222") + n, std::string("DESKTOP") + n, std::string("Desktop") + n, 1});
  out.push_back({"7000001", "OLA", "Ola Wiśniewska", 2});
  out.push_back({"7000002", "JANEK", "Janek Mazur", 1});
  out.push_back({"7000003", "ZOSIA", "Zofia Lis", 2});
  out.push_back({"7000004", "PIOTR", "Piotr Kowal", 1});
  return out;
}

std::string PortraitPng(int look, bool long_hair) {
  // A number past the table wraps round and a negative one counts as its positive: 12 gives look
  // 4, and -3 gives look 3.
  const std::size_t i = static_cast<std::size_t>(look < 0 ? -look : look) % kLooks.size();
  return SvgToPng(PortraitSvg(kLooks[i], long_hair));
}

void SetUpDesktopFriends(FacebookGraph& graph, GameServer& server, const std::string& token_base) {
  const std::vector<DesktopFriend> all = DesktopFriends();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DesktopFriend& f = all[i];
    // With thirteen people and eight looks, the colours repeat from the ninth person on: index 8
    // is drawn in look 0 again.
    graph.PutUser(f.facebook_id,
                  {.name = f.name, .picture = PortraitPng(static_cast<int>(i), f.gender == 2)});
    server.PutAccount(f.facebook_id, {.name = f.nick,
                                      .gender = f.gender,
                                      .avatar = static_cast<int>(i % 10),
                                      .facebook_id = f.facebook_id});
  }
  // Every desktop identity signs in and is a friend of all the others, made-up ones too.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Made-up friends get no token, and so are not paired with one another either.
    if (all[i].facebook_id.rfind("2222", 0) != 0) continue;
    graph.SignIn(token_base + "-" + all[i].facebook_id, all[i].facebook_id);
    // Befriend fills both lists, so each pair is visited once. Starting at 0 would list people
    // twice and make them friends of themselves.
    for (std::size_t j = i + 1; j < all.size(); ++j)
      graph.Befriend(all[i].facebook_id, all[j].facebook_id);
  }
}

}  // namespace zel::test
