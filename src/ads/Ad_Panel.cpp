/*
 * Picks the banner's frame once at creation and, on a click, plays a sound, sends an analytics
 * event and opens the link belonging to that frame.
 */
#include "ads/Ad_Panel.h"

#include "core/Analytics.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "core/Utilities.h"
#include "core/ui/MenuGates.h"
#include "worldmap/OptionsEntries.h"

namespace zel {

void Ad_Panel::OnCreate() {
  depth = 2010;  // with the options entries
  screen_fixed = true;
  sprite = kSprite;
  // Polish gets frame 4 and so promoLinkC; other languages draw a lower frame, which leads to
  // promoLinkA or promoLinkB.
  frame = globals().LanguageCode == "pl" ? 4 : game().random.Int(0, 3);
}

bool Ad_Panel::InputAllowed() {
  return OptionsPanelControllEnable(game()) == 1 &&
         exists_change_name_or_change_avatar(game()) == 0;
}

const std::string& Ad_Panel::LinkOfFrame(int f) const {
  const Globals& g = globals();
  if (f <= 1) return g.promoLinkA;
  if (f <= 3) return g.promoLinkB;
  return g.promoLinkC;
}

void Ad_Panel::OpenPromotedProduct() {
  PlaySound(game(), "ClickSound", 0);
  Analytics_SendEvent(game(), "Kolo Zelmory", "Brantovy Klikniecie");
  OpenGameLink(game(), LinkOfFrame(static_cast<int>(frame)));
}

}  // namespace zel
