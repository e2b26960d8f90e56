/*
 * Reads a scene's JSON description into plain data and then turns that data into live objects.
 * Load gives up only on a file it cannot open or parse as an object; inside, bad fields fall back
 * to defaults and bad entries are skipped. Populate finds a factory by each entry's kind and hands
 * back the entries it has none for, so that LogUnplaced can report what is left in the end.
 */
#include "engine/SceneLayout.h"

#include <fstream>
#include <sstream>

#include "engine/Scene.h"

namespace zel {

std::optional<SceneLayout> SceneLayout::Load(const std::filesystem::path& file, Logger& log) {
  std::ifstream in(file);
  if (!in) {
    log.Error("scene layout missing: " + file.string());
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off by the last argument, bad text comes back as a discarded value,
  // tested next.
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log.Error("scene layout is not valid JSON: " + file.string());
    return std::nullopt;
  }
  SceneLayout layout;
  // An absent field arrives as null and a mistyped one as it stands; neither is a number, so both
  // give the default: a width of "wide" becomes 1080.
  auto num = [](const nlohmann::json& v, double def) {
    return v.is_number() ? v.get<double>() : def;
  };
  layout.width = num(j.value("width", nlohmann::json()), 1080);
  layout.height = num(j.value("height", nlohmann::json()), 1920);
  if (auto bg = j.find("background"); bg != j.end() && bg->is_array() && bg->size() == 3) {
    for (int i = 0; i < 3; ++i) layout.background[i] = static_cast<int>(num((*bg)[i], 0));
  }
  if (auto objs = j.find("objects"); objs != j.end() && objs->is_array()) {
    for (const auto& o : *objs) {
      if (!o.is_object() || !o.contains("kind") || !o["kind"].is_string()) continue;
      Placed p;
      p.kind = o["kind"].get<std::string>();
      p.x = num(o.value("x", nlohmann::json()), 0);
      p.y = num(o.value("y", nlohmann::json()), 0);
      // The whole entry is kept, kind and position included, for the factory to read its own
      // fields from.
      p.props = o;
      layout.objects.push_back(std::move(p));
    }
  }
  if (auto path = j.find("path"); path != j.end() && path->is_array()) {
    std::vector<Path::Point> pts;
    for (const auto& pt : *path)
      if (pt.is_array() && pt.size() == 2 && pt[0].is_number() && pt[1].is_number())
        pts.push_back({pt[0].get<double>(), pt[1].get<double>()});
    layout.path = Path(std::move(pts));
  }
  return layout;
}

std::vector<SceneLayout::Placed> LayoutKinds::Populate(Scene& scene,
                                                       const SceneLayout& layout) const {
  std::vector<SceneLayout::Placed> unplaced;
  for (const auto& placed : layout.objects) {
    auto it = factories_.find(placed.kind);
    if (it == factories_.end()) {
      unplaced.push_back(placed);
      continue;
    }
    auto object = it->second(placed);
    // A factory may decline by returning null; the entry is then dropped and does not count as
    // unplaced.
    if (!object) continue;
    object->x = placed.x;
    object->y = placed.y;
    // Position and scene are both set before OnCreate, so the handler can rely on them.
    Object* raw = scene.Adopt(std::move(object));
    raw->OnCreate();
  }
  return unplaced;
}

void LayoutKinds::LogUnplaced(const std::vector<SceneLayout::Placed>& unplaced, Logger& log) {
  std::map<std::string, int> count;
  std::vector<std::string> order;
  for (const auto& placed : unplaced)
    if (count[placed.kind]++ == 0) order.push_back(placed.kind);
  for (const std::string& kind : order)
    log.Warn("layout names an unknown kind: " + kind + " (" + std::to_string(count[kind]) +
             (count[kind] == 1 ? " entry)" : " entries)"));
}

}  // namespace zel
