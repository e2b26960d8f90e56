#pragma once
#include "core/ui/KitButton.h"
#include "worldmap/RateAppPanelBase.h"

namespace zel {

// Whether a rate-app panel's buttons take a press: not while the panel fades out.
bool RateAppPanelTakesInput(GameObject& button);

// The Polish rate-app panel: a top art and a bottom art, accept on the right, decline on the
// left. Its art says it all; it draws no text.
class RateApp_Panel : public RateAppPanelBase {
 public:
  void CreateButtons() override;
  void OnDraw(Canvas& canvas) override;
};

// Accepting rates the game for good and opens its store page.
class RateApp_Button : public KitButton {
 public:
  void OnCreate() override;
  bool InputAllowed() override { return RateAppPanelTakesInput(*this); }
  void OnDraw(Canvas& canvas) override;
  void OnClick() override;
};

class RateApp_Decline : public KitButton {
 public:
  void OnCreate() override;
  bool InputAllowed() override { return RateAppPanelTakesInput(*this); }
  void OnClick() override;
};

// The click of an accept button of either panel: rated, saved, the panel closes and the
// store page opens.
void AcceptRateApp(GameObject& button);
// The click of a decline button: the panel closes and the rhythm goes on.
void DeclineRateApp(GameObject& button);

}  // namespace zel
