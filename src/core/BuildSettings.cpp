/*
 * Gathers the values fixed at compile time into one settings object.
 */
#include "core/BuildSettings.h"

namespace zel {

// The desktop player's id and name are not set here; they keep the struct's defaults until the
// application chooses others.
BuildSettings BuildSettings::FromBuild() {
  BuildSettings s;
  s.save_key = ZEL_SAVE_KEY;
  s.progress_salt = ZEL_PROGRESS_SALT;
  s.server_host_pl = ZEL_SERVER_HOST_PL;
  s.server_host_other = ZEL_SERVER_HOST_OTHER;
  s.analytics_id = ZEL_ANALYTICS_ID;
  s.rate_us_link = ZEL_RATE_US_LINK;
  s.policy_link = ZEL_POLICY_LINK;
  s.contest_link = ZEL_CONTEST_LINK;
  s.promo_link_a = ZEL_PROMO_LINK_A;
  s.promo_link_b = ZEL_PROMO_LINK_B;
  s.promo_link_c = ZEL_PROMO_LINK_C;
  s.ads_server_host = ZEL_ADS_SERVER_HOST;
  s.desktop_graph_url = ZEL_DEV_GRAPH_URL;
  s.desktop_graph_token = ZEL_DEV_GRAPH_TOKEN;
  return s;
}

}  // namespace zel
