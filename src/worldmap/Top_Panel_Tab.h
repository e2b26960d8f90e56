#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// One of the two tabs under the top bar (single game, multiplayer). The chosen tab is lit
// (pressedAlpha eases toward pressedAlphaTarget). What a tab opens comes with the
// multiplayer menu; until then a tab shows and takes no press.
class Top_Panel_Tab : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  // Height of the tab art, in scene units.
  double TabHeight() const;

  double pressedAlpha = 0;
  double pressedAlphaTarget = 0;

 protected:
  Top_Panel_Tab(std::string art, std::string text_id, double lit)
      : pressedAlpha(lit), pressedAlphaTarget(lit), text_id_(std::move(text_id)) {
    sprite = std::move(art);
  }

 private:
  std::string text_id_;
  std::string text_;
};

class SinglePlayerButton : public Top_Panel_Tab {
 public:
  SinglePlayerButton() : Top_Panel_Tab("spr_tab_single_player", "single_game", 1) {}
};

class MultiPlayerButton : public Top_Panel_Tab {
 public:
  MultiPlayerButton() : Top_Panel_Tab("spr_tab_multi_player", "multiplayer_game", 0) {}
  // Opens the multiplayer menu; the menu itself comes with the multiplayer issue.
  void OpenMultiplayerMenu() {}
};

}  // namespace zel
