/*
 * Taps the network popup's OK after waiting up to 60 frames for it to take presses, and does
 * nothing without a popup or button.
 */
#include "OnlineFixture.h"

#include "online/NoNetworkPopUpButton.h"

namespace zel::test {

void OnlineGame::ConfirmPopup() {
  StepUntil([&] { return popup() && popup()->button() && popup()->button()->takes_presses; }, 60);
  NoNetworkPopUp* p = popup();
  if (!p || !p->button()) return;
  const double x = p->button()->x, y = game().engine.scene().view().y + p->button()->y;
  t->Press(x, y);
  Settle();
  t->Release(x, y);
  Settle();
}

}  // namespace zel::test
