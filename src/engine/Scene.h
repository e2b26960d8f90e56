#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/View.h"

namespace zel {

class Engine;

// One scene runs at a time; it owns its objects. Queries skip destroyed and inactive
// objects and match subclasses.
class Scene {
 public:
  Scene(Engine& engine, std::string name, double width, double height);
  ~Scene();

  const std::string& name() const { return name_; }
  double width() const { return width_; }
  double height() const { return height_; }
  View& view() { return view_; }
  const View& view() const { return view_; }
  Engine& engine() const { return engine_; }
  Color background = Color::Rgb(0, 0, 0);

  // Creates an object; its OnCreate runs before Create returns.
  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Adopt(std::move(owned));
    raw->OnCreate();
    return raw;
  }
  // Same, with the position set before OnCreate runs.
  template <class T, class... Args>
  T* CreateAt(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->x = x;
    raw->y = y;
    Adopt(std::move(owned));
    raw->OnCreate();
    return raw;
  }
  // Takes ownership of an object made elsewhere (layouts, persistent objects); no OnCreate.
  Object* Adopt(std::unique_ptr<Object> object);

  template <class T>
  bool Exists() const {
    return First<T>() != nullptr;
  }
  template <class T>
  T* First() const {
    for (const auto& o : objects_)
      if (Live(*o))
        if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (Live(*o))
        if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& o : objects_)
      if (Live(*o) && dynamic_cast<T*>(o.get())) ++n;
    return n;
  }
  // Every object including inactive ones, for the engine's own passes.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // Frees destroyed objects; run by the engine at the end of a frame.
  void Sweep();
  // Hands out the persistent objects (used at a scene change).
  std::vector<std::unique_ptr<Object>> TakePersistent();

 private:
  static bool Live(const Object& o) { return !o.destroyed() && o.active(); }

  Engine& engine_;
  std::string name_;
  double width_, height_;
  View view_;
  std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace zel
