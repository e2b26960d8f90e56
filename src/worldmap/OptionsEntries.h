#pragma once
#include "core/ui/KitButton.h"

namespace zel {

// Base of the options panel's entries: screen-fixed, over the panel, taking a press only
// while no privacy panel and no nick, portrait, sign-in or connection overlay is up.
// Whether the options panel is on its way out (its entries then take no press).
bool OptionsPanelLeaving(Game& game);

class OptionsEntry : public KitButton {
 public:
  static constexpr int kDepth = 2010;
  void OnCreate() override;
  bool InputAllowed() override;
};

// The back button beside the panel's title; closes the panel.
class Options_Back_Button : public OptionsEntry {
 public:
  void OnCreate() override;
  bool InputAllowed() override;
  void OnClick() override;
};

// Opens the game's store page.
class RateAppButton : public OptionsEntry {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnClick() override;
};

// The privacy sub-panel where the language asks for consent, else the privacy-policy page.
class PolicyButton : public OptionsEntry {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnClick() override;
};

}  // namespace zel
