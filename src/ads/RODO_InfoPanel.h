#pragma once
#include <string>
#include <vector>

#include "ads/ConsentPart.h"
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

class RODO_InfoPanel_AgreementPanel;
class RODO_InfoPanelTextField;

// The privacy-consent panel: a dark veil, the panel with its logo and captions, the
// scrolling explanation and one agreement page per partner. Its presence shuts the menu.
class RODO_InfoPanel : public MenuOverlay {
 public:
  static constexpr double kVeilAlpha = 0.9;
  RODO_InfoPanel() : MenuOverlay(MenuOverlayKind::RODO_InfoPanel) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void CreateConsentParts();
  // Closes the whole panel: every part fades out and goes.
  void FadeOutAndClose();

  bool closing = false;
  // The panel's centre below the view top.
  double centre_y = 0;
  Handle<RODO_InfoPanelTextField> text_field;
  Handle<RODO_InfoPanel_AgreementPanel> agreement_panel;
};

// The explanation text in its window; drags and flicks scroll it.
class RODO_InfoPanelTextField : public ConsentPart {
 public:
  static constexpr double kWindowW = 720, kWindowH = 537, kWrap = 690, kLineGap = 42;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;
  void OnGlobalRelease(double px, double py) override;

  void CreateScrollBar();
  void ScrollToBarPosition(double share);
  void Scroll(double by);

  std::string text;
  double textScroll = 0, textScrollMaximum = 0, lastScrollSpeed = 0;
  bool automaticScrolling = false;
  bool dragging = false;
  double last_y = 0;
  Handle<Object> scroll_bar;
};

// The thumb right of the text window.
class RODO_InfoPanel_ScrollBar : public ConsentPart {
 public:
  static constexpr double maximumScroll = 275 * 1.5;
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;
  void OnGlobalRelease(double px, double py) override;
  void MoveToScrollPosition(double share);

  double start_y = 0;
  double currentScroll = 0, scrollPercentage = 0;
  bool dragging = false;
  double last_y = 0;
  Handle<RODO_InfoPanelTextField> field;
};

// The page counter and the current agreement text, with the agree and disagree buttons.
class RODO_InfoPanel_AgreementPanel : public ConsentPart {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnFadedOut() override;

  void LoadAgreementTexts();
  void ShowCurrentAgreement();
  void CreateConsentButtons();
  void AcceptCurrentAgreement();

  std::vector<std::string> pages;
  int agreementsToAccept = 0;
  int agreementsAccepted = 0;
  std::string counter_text;
  std::string current_text;
  bool changing_page = false;
  Handle<Object> agree_button, disagree_button;
};

// A consent button: its pressed art while held; a release over it while pressed acts.
class RODO_ConsentButton : public PressRules<ConsentPart> {
 protected:
  void ShowPressed() override { sprite = pressed_; }
  void ShowReleased() override { sprite = released_; }
  std::string released_, pressed_;
  std::string text_;
  Color text_colour_ = Color::White();
  double text_scale_ = 1;

 public:
  bool InputAllowed() override { return !disapearAnimation; }
  void OnDraw(Canvas& canvas) override;
};

class RODO_InfoPanel_AgreeButton : public RODO_ConsentButton {
 public:
  void OnCreate() override;
  void OnClick() override { Agree(); }
  void Agree();
};

class RODO_InfoPanel_DisagreeButton : public RODO_ConsentButton {
 public:
  void OnCreate() override;
  void OnClick() override { Disagree(); }
  void Disagree();
};

}  // namespace zel
