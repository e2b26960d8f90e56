#pragma once
#include "core/ui/MenuOverlay.h"
#include "core/ui/SwitchableSpriteText_Button.h"
#include "engine/Handle.h"

namespace zel {

// Fading shared by the privacy sub-panel and the withdrawal confirmation: 4 alpha a second,
// a dark blue veil at up to 0.8 under the panel art.
class PrivacyOverlay : public MenuOverlay {
 public:
  static constexpr int kDepth = 2500;
  explicit PrivacyOverlay(MenuOverlayKind kind) : MenuOverlay(kind) {}
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void StartFadeOut();
  virtual void OnAlphaChanged() {}
  virtual void OnFadedOut() { Destroy(); }

  bool apearAnimation = true, disapearAnimation = false;
};

// The privacy sub-panel over the options: withdraw the consent or read the privacy policy.
class OptionsPrivacyPanel : public PrivacyOverlay {
 public:
  OptionsPrivacyPanel() : PrivacyOverlay(MenuOverlayKind::OptionsPrivacyPanel) {}
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnBackUp() override { StartFadeOut(); }
  void OnAlphaChanged() override;
  void OnDestroy() override;

  void WithholdConsents();
  void OpenPrivacyPolicy();

 private:
  Handle<Object> buttons_[3];
};

class PrivacyTextButton : public SwitchableSpriteText_Button {
 public:
  void OnCreate() override;
};

class WithholdConsents_Button : public PrivacyTextButton {
 public:
  void OnCreate() override;
  void OnClick() override;
};

class PrivacyPolicy_Button : public PrivacyTextButton {
 public:
  void OnCreate() override;
  void OnClick() override;
};

class CloseOptionPrivacy_Button : public SwitchableSpriteButton {
 public:
  void OnCreate() override;
  void OnClick() override;
};

// The confirmation of a withdrawn consent: a tick and a text for 2 s, then the consent gate
// again.
class RODO_WithholdConsents : public PrivacyOverlay {
 public:
  static constexpr double panelLifeTime = 2;
  RODO_WithholdConsents() : PrivacyOverlay(MenuOverlayKind::RODO_WithholdConsents) {}
  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  void OnFadedOut() override;
};

}  // namespace zel
