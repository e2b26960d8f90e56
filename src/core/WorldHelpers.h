#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Path.h"

namespace zel {

class Game;

inline constexpr int kWorldScenes = 21;

std::string GetRoomForCurrentWorld(int world);
std::string GetRoomForCurrentWorld(const std::string& world);
int get_number_of_worlds(Game& game);
int IsCurrentWorldRoom(Game& game);
// The world number of a world map scene name, or 0.
int WorldOfScene(const std::string& scene_name);
const Path& get_path_for_world(Game& game, int world);
Color GetPathColourForWorld(Game& game);
Color PathColourOf(int world);

}  // namespace zel
