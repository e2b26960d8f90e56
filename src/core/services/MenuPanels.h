#pragma once

namespace zel {

class Game;

// The menus and panels of the later layers that the game room and the map open or wait for.
// Until they are wired in, nothing opens and nothing is open.
class MenuPanels {
 public:
  virtual ~MenuPanels() = default;

  virtual void OpenMultiplayerMenu(Game&) {}
  // Asked after a finished game; the panel decides itself whether it shows.
  virtual void RequestShowRateAppPanel(Game&) {}
  // Whether a rate-app panel is open now (leaving the game room waits for it).
  virtual bool RateAppPanelOpen(Game&) { return false; }
};

}  // namespace zel
