#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/ui/MenuOverlay.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Path.h"

namespace zel {

class Top_Panel;

// The world map scene's controller: lays the level buttons out from the saved progress,
// scrolls the map by drag, flick and rubber band, draws the world's path, starts levels,
// moves on to the next world when this one is finished and quits on the back key.
//
// drawy is the scroll offset: the view top is topline - drawy, so 0 rests the view on the
// scene's bottom edge and topline on its top edge.
class World_Room_Controller : public GameObject, public MenuBlocker {
 public:
  ~World_Room_Controller() override;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnTimer(int n) override;
  void OnGlobalPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;
  void OnGlobalRelease(double px, double py) override;
  void OnBackUp() override;

  void SetUpLevelButtons();
  // The map's music loop, started from its beginning (when music is on) and stopped.
  void StartMapMusic();
  void StopMapMusic();
  int MapMusicHandle() const { return music_; }
  void ReleaseFlick();
  void GoToLevel();

  double drawy = 0;
  double topline = 0;
  double bottomline = 0;
  double add_top_offset = 180;
  double max_top_line = 72;
  double max_bottom_line = -72;
  double scrollSpeed = 7.5;
  double scrollDecceleration = 0.9;
  double rubberBandingDecceleration = 5;
  double acceleratedFlickMinimalTime = 500;
  int isPressed = 0;
  double mouse_origy = 0;
  double mouse_pressedy = 0;
  std::int64_t mouse_time = 0;
  double lastFrameDistance = 0;
  double moveDistance = 0;
  double flicked = 0;
  int rubberbanding = 0;
  std::vector<std::string> names;
  const Path* world_path = nullptr;
  double path_step_precision = 0.002;
  Color path_colour = Color::Black();
  int exit_animation = 0;
  // The map takes no input while it moves on to the next world.
  bool BlocksMainMenu() const override { return exit_animation == 1; }
  Handle<Top_Panel> top_panel;
  double max_click_position_y = 0;

  // A band that closes by a share of the distance each frame never arrives; it ends once
  // it is this close to its limit.
  static constexpr double kBandSnap = 0.5;
  static constexpr double kPathDotRadius = 15;

 private:
  // The finger's scene y now: its place on the screen over the view as it stands now.
  double FingerSceneY() const;
  void ApplyScroll(double dt);
  void OpenProfileChooserIfNeeded();

  double finger_screen_y_ = 0;
  std::vector<Path::Point> dots_;
  int music_ = -1;
};

}  // namespace zel
