#pragma once
#include <string>

namespace zel {

// Values the build supplies (secrets, addresses). Tests override them with their own.
struct BuildSettings {
  std::string save_key;
  std::string progress_salt;
  std::string server_host_pl;
  std::string server_host_other;
  std::string analytics_id;
  std::string rate_us_link;
  std::string policy_link;
  std::string contest_link;
  std::string promo_link_a, promo_link_b, promo_link_c;  // the options banner's products
  // The fixed identity the desktop build plays under; a second desktop game on the same
  // machine takes another one so the two can meet in one online room.
  std::string desktop_player_id = "22222";
  std::string desktop_player_name = "DESKTOP2";
  std::string ads_server_host;  // scheme and host of the ad-data server
  // The development graph the desktop build signs in to for Facebook games, and the
  // development token its identities sign in with ("<token>-<identity id>"). An empty
  // address: the desktop build skips Facebook, as a machine without it must.
  std::string desktop_graph_url;
  std::string desktop_graph_token;

  // The values this binary was built with.
  static BuildSettings FromBuild();
};

}  // namespace zel
