#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// One of the two tabs under the top bar (single game, multiplayer). The chosen tab is lit
// (pressedAlpha follows pressedAlphaTarget). A tab acts on the press, not the release: it
// plays the click when it was not lit yet, lights itself, darkens the other one and runs its
// operation (also when it was lit already).
class Top_Panel_Tab : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  // Height of the tab art, in scene units.
  double TabHeight() const;

  double pressedAlpha = 0;
  double pressedAlphaTarget = 0;

 protected:
  Top_Panel_Tab(std::string art, std::string text_id, double lit)
      : pressedAlpha(lit), pressedAlphaTarget(lit), text_id_(std::move(text_id)) {
    sprite = std::move(art);
  }
  // The tab's operation, run by its press.
  virtual void Select() = 0;
  // The tab beside this one, whose light the press puts out.
  virtual Top_Panel_Tab* OtherTab() const = 0;

 private:
  std::string text_id_;
  std::string text_;
};

// The multiplayer menu as the single-game tab sees it; the menu itself belongs to a later
// layer and implements this.
class TabMenu {
 public:
  virtual ~TabMenu() = default;
  // Stops a slide-in and starts the slide-out.
  virtual void SlideOutFromTab() = 0;
};

class SinglePlayerButton : public Top_Panel_Tab {
 public:
  SinglePlayerButton() : Top_Panel_Tab("spr_tab_single_player", "single_game", 1) {}
  void SelectSinglePlayer();

 protected:
  void Select() override { SelectSinglePlayer(); }
  Top_Panel_Tab* OtherTab() const override;
};

class MultiPlayerButton : public Top_Panel_Tab {
 public:
  MultiPlayerButton() : Top_Panel_Tab("spr_tab_multi_player", "multiplayer_game", 0) {}
  // Opens the multiplayer menu (or brings it back); the menu's layer does it through
  // the game's MenuPanels.
  void OpenMultiplayerMenu();

 protected:
  void Select() override { OpenMultiplayerMenu(); }
  Top_Panel_Tab* OtherTab() const override;
};

}  // namespace zel
