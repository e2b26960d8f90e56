/*
 * Passes a cancel on to the menu's web search, if there is a menu.
 */
#include "multiplayer/WebModeCancelButton.h"

#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

void WebModeCancelButton::CancelSearch() {
  if (MultiPlayerMenu* m = menu()) m->CancelWebSearch();
}

}  // namespace zel
