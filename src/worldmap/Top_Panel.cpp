/*
 * Sets up the map's top bar and draws it. OnCreate places the bar, creates the money panel and
 * works out where the tab row starts; CreateControls then adds the options button, the hint
 * counter and both tabs, keeps handles to them and ends with the consent check. Each part's height
 * follows from BarHeight, so bar art of another height moves them all together.
 */
#include "worldmap/Top_Panel.h"

#include "core/services/ConsentedServices.h"
#include "engine/Canvas.h"
#include "worldmap/CashPanel.h"
#include "worldmap/Map_Tickets_Panel.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/TopBarLayout.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel {

void Top_Panel::OnCreate() {
  sprite = "spr_top_panel";
  depth = 1000;
  screen_fixed = true;
  x = scene().view().w / 2;
  y = 0;
  double middle = BarHeight() / 2;
  const double w = scene().view().w;
  // On a 1080-wide view this is 540 - 35 * 1.5 = 487.5.
  cash_panel = scene().CreateAt<CashPanel>(x + top_bar::DesignX(w, top_bar::kCashOffsetX), middle);
  // Must be set before CreateControls, which places both tabs at this y. With the fallback height
  // it is 150 - 1 = 149.
  multiPlayerButtonPosY = BarHeight() - 1;
  CreateControls();
}

double Top_Panel::BarHeight() const {
  const SpriteInfo* info = game().assets.Sprite(sprite);
  return info && info->height > 0 ? info->height : top_bar::kBarHeight;
}

void Top_Panel::CreateControls() {
  Scene& s = scene();
  double middle = BarHeight() / 2;
  const double w = s.view().w;
  options_button = s.CreateAt<OptionsButton>(top_bar::DesignX(w, top_bar::kOptionsX), middle);
  auto* tickets = s.CreateAt<Map_Tickets_Panel>(top_bar::DesignX(w, top_bar::kTicketsX), middle);
  tickets->FixOnScreen();
  tickets_panel = tickets;
  singlePlayerButton = s.CreateAt<SinglePlayerButton>(0, multiPlayerButtonPosY);
  multiPlayerButton = s.CreateAt<MultiPlayerButton>(s.view().w / 2, multiPlayerButtonPosY);
  TryToShowRODO();
}

void Top_Panel::TryToShowRODO() {
  game().consented_services().TryToShowRODO(game());
}

void Top_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  if (game().assets.HasSprite(sprite)) {
    // The bar's y is relative to the view, so the view's top is added on each draw.
    canvas.DrawSprite(sprite, 0, x, v.y + y, xscale, yscale, 0, Color::White(), alpha);
    return;
  }
  double h = BarHeight();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + h, Color::Rgb(47, 84, 170), alpha);
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + h * 0.45, Color::Rgb(72, 112, 204), alpha);
  canvas.FillRect(v.x, v.y + h - 6, v.x + v.w, v.y + h, Color::Rgb(24, 36, 76), alpha);
}

}  // namespace zel
