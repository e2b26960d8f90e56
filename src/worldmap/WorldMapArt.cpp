/*
 * Lists sprite names for two sets of scenes: the world maps and the game room. The lists hold
 * names only and are built anew on each call, so a sprite added to a map object has to be added
 * here as well.
 */
#include "worldmap/WorldMapArt.h"

#include "game/Tickets_Panel.h"

namespace zel {

// The hint counter's two names come from Tickets_Panel's own constants, so a change there carries
// over; the others are literals that must match the names the objects use.
std::vector<std::string> WorldMapArt() {
  return {
      "spr_level_button_normal",
      "spr_level_button_mini_boss",
      "spr_level_button_boss",
      "spr_level_glow_normal",
      "spr_level_glow_mini_boss",
      "spr_level_glow_boss",
      "spr_level_front_glow",
      "spr_level_label_short",
      "spr_level_label_long",
      "spr_level_label_progress",
      "spr_top_panel",
      "spr_tab_single_player",
      "spr_tab_multi_player",
      "spr_options_button",
      "spr_cash_panel",
      Tickets_Panel::kSprite,
      Tickets_Panel::kMarkSprite,
      "spr_new_world_cloud",
      // the options panel
      "spr_options_panel",
      "spr_options_back",
      "spr_options_switch",
      "spr_options_knob_on",
      "spr_options_knob_off",
      "spr_options_icon_sound",
      "spr_options_icon_music",
      "spr_options_rate",
      "spr_options_nick",
      "spr_options_avatar",
      "spr_options_policy",
  };
}

// Two names end in the language code: "pt" gives spr_rate_app_button_pt and
// spr_rate_app_decline_pt.
std::vector<std::string> RateAppArt(const std::string& language) {
  return {
      "spr_rate_app_top",
      "spr_rate_app_bottom",
      "spr_rate_app_accept",
      "spr_rate_app_decline",
      "spr_rate_app_mascot",
      "spr_rate_app_background",
      "spr_rate_app_button_" + language,
      "spr_rate_app_decline_" + language,
      "spr_contest_top",
      "spr_contest_middle",
      "spr_contest_bottom",
      "spr_contest_accept",
      "spr_contest_accept_pressed",
      "spr_contest_refuse",
      "spr_contest_refuse_pressed",
  };
}

}  // namespace zel
