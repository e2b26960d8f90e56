#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Logger.h"
#include "engine/Object.h"
#include "engine/Path.h"

namespace zel {

class Scene;

// A scene's layout as a data file: its size, the objects placed in it and its path.
//   {"width": 1080, "height": 5000, "background": [r,g,b],
//    "objects": [{"kind": "Cloud", "x": 300, "y": 900, ...}], "path": [[x, y], ...]}
struct SceneLayout {
  struct Placed {
    std::string kind;
    double x = 0, y = 0;
    nlohmann::json props;  // every other field of the entry
  };
  double width = 1080, height = 1920;
  std::vector<int> background{0, 0, 0};
  std::vector<Placed> objects;
  Path path;

  // Reads a layout; a missing or broken file gives nullopt and one log line.
  static std::optional<SceneLayout> Load(const std::filesystem::path& file, Logger& log);
};

// Turns layout entries into objects by their kind.
class LayoutKinds {
 public:
  using Factory = std::function<std::unique_ptr<Object>(const SceneLayout::Placed&)>;
  void Register(const std::string& kind, Factory factory) { factories_[kind] = std::move(factory); }
  // Creates every placed object of a registered kind in file order (OnCreate runs for
  // each) and returns the entries of the kinds it does not know, in file order, for
  // another layer to place. What no layer places is a fault: see LogUnplaced.
  std::vector<SceneLayout::Placed> Populate(Scene& scene, const SceneLayout& layout) const;
  // Logs one line per kind that nothing placed, with the number of its entries.
  static void LogUnplaced(const std::vector<SceneLayout::Placed>& unplaced, Logger& log);

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace zel
