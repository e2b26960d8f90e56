#pragma once
#include <string>
#include <vector>

#include "core/GameObject.h"

namespace zel {

class LayoutKinds;

// Drawing order of a world map, bottom to top. The scenery drifts and rests under the path's
// level buttons, so nothing hides the button to press or a label; the top bar, the menus
// and the covers stand far above all of it.
namespace MapDepth {
inline constexpr int Ground = -1000;
inline constexpr int Path = -100;
inline constexpr int MapEnds = -60;
inline constexpr int Clouds = -50;
inline constexpr int LevelButtons = 10;
inline constexpr int FrontGlow = 20;  // the boss button's light, over the buttons
}  // namespace MapDepth

// A cloud that drifts over the map a little faster than the map scrolls.
class Cloud : public GameObject {
 public:
  static constexpr const char* kDefaultSprite = "spr_cloud_1";  // when the layout names none
  void OnCreate() override;
  void OnStep() override;
  double initial_y = 0;
  double m = 0;
};

// The top end of a world map: clouds, the sky above them and a line of text.
class World_1_Clouds : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_map_top_clouds";
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  std::string text;
  double text_scale = 1;
};

// The bottom end of a world map: mountains and the ground below them.
class World_1_Moutains : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_map_mountains";
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

// The world's ground art, repeated down the whole map.
class WorldBackground : public GameObject {
 public:
  explicit WorldBackground(int world) : world_(world) {}
  static std::string SpriteOf(int world);
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

 private:
  int world_;
};

// Registers the scenery kinds that world layouts place.
void RegisterSceneryKinds(LayoutKinds& kinds);
// The art a world map's scenery draws: its ground, its two ends and the clouds its layout
// places.
std::vector<std::string> MapSceneryArt(Game& game, int world);

}  // namespace zel
