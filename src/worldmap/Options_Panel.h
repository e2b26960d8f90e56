#pragma once
#include <vector>

#include "core/ui/MenuOverlay.h"
#include "engine/Handle.h"

namespace zel {

// The modal options panel over the map: sound and music switches, the rate entry, the
// cross-promotion banner, the change-nick and change-portrait entries and the privacy entry. It
// fades in and out in 0.5 s and closes by its back button, a press outside it or the back key.
class Options_Panel : public MenuOverlay {
 public:
  static constexpr int kDepth = 2000;
  static constexpr double kArtWidth = 1000, kArtHeight = 1400;

  Options_Panel() : MenuOverlay(MenuOverlayKind::Options_Panel) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnGlobalPress(double px, double py) override;
  void OnBackUp() override;
  void OnDestroy() override;

  void CreateEntries();
  void SyncEntriesAlpha();
  void Close();
  // The panel's top below the view top, and a point of the panel's design in scene units
  // below the view top.
  double EntryY(double design_y) const { return panel_pos_y + design_y * scale; }

  double scale = 1;
  double panel_pos_y = 0;
  std::string text;
  double text_scale = 1;
  bool apear_animation = true;
  bool disapear_animation = false;
  double animation_speed = 2;

 private:
  std::vector<Handle<Object>> entries_;
};

}  // namespace zel
