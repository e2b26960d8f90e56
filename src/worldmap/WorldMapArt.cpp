#include "worldmap/WorldMapArt.h"

#include "game/Tickets_Panel.h"

namespace zel {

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
  };
}

}  // namespace zel
