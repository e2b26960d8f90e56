#pragma once
#include "core/GameObject.h"
#include "engine/Handle.h"

namespace zel {

class CashPanel;
class Map_Tickets_Panel;
class MultiPlayerButton;
class OptionsButton;
class SinglePlayerButton;

// The bar across the top of every world map screen: options on the left, the money in the
// middle, the hint counter on the right and the two tabs below it. Everything on it keeps
// its place on the screen while the map scrolls.
class Top_Panel : public GameObject {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void CreateControls();
  // The privacy-consent check made on every map entry.
  void TryToShowRODO();
  double BarHeight() const;

  Handle<CashPanel> cash_panel;
  Handle<OptionsButton> options_button;
  Handle<Map_Tickets_Panel> tickets_panel;
  Handle<SinglePlayerButton> singlePlayerButton;
  Handle<MultiPlayerButton> multiPlayerButton;
  // The tab row's top edge below the view top (the tabs overlap the bar by one unit).
  double multiPlayerButtonPosY = 0;
};

}  // namespace zel
