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

// An entry that writes one text of the strings files across its art.
class OptionsTextEntry : public OptionsEntry {
 public:
  void OnDraw(Canvas& canvas) override;

 protected:
  // The text's key; whether it takes the pressed entry's grey (else it stays white).
  virtual const char* LabelKey() const = 0;
  virtual bool LabelTakesTint() const { return true; }
};

// Opens the game's store page.
class RateAppButton : public OptionsTextEntry {
 public:
  void OnCreate() override;
  void OnClick() override;

 protected:
  const char* LabelKey() const override { return "options_rateapp"; }
};

// Opens the nick dialog (after a sign-in when the server does not know the player yet).
class ChangeNameButton : public OptionsTextEntry {
 public:
  void OnCreate() override;
  void OnClick() override;

 protected:
  const char* LabelKey() const override { return "nick_change_button"; }
  bool LabelTakesTint() const override { return false; }
};

// Opens the profile chooser.
class ChangeAvatarButton : public OptionsTextEntry {
 public:
  void OnCreate() override;
  void OnClick() override;

 protected:
  const char* LabelKey() const override { return "avatar_change_button"; }
  bool LabelTakesTint() const override { return false; }
};

// The privacy sub-panel where the language asks for consent, else the privacy-policy page.
class PolicyButton : public OptionsTextEntry {
 public:
  void OnCreate() override;
  void OnClick() override;

 protected:
  const char* LabelKey() const override { return "privacy_politics_button"; }
};

}  // namespace zel
