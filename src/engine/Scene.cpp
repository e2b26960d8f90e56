/*
 * Keeps a scene's objects in one owning list and ties them to the engine: adopting an object links
 * it to both and indexes it, and the scene's end unindexes those not yet destroyed. Destroyed
 * objects stay in the list until Sweep frees them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zel {

Scene::Scene(Engine& engine, std::string name, double width, double height)
    : engine_(engine), name_(std::move(name)), width_(width), height_(height) {
  view_.w = width;
  view_.h = height;
}

Scene::~Scene() {
  for (auto& o : objects_)
    if (!o->destroyed_) engine_.UnindexObject(*o);
}

Object* Scene::Adopt(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  raw->scene_ = this;
  raw->engine_ = &engine_;
  // An object that already has an id keeps it, so a persistent one is still known by the same id
  // in its next scene.
  if (raw->id_ == 0) raw->id_ = engine_.NextObjectId();
  if (!raw->destroyed_) engine_.IndexObject(*raw);
  objects_.push_back(std::move(object));
  return raw;
}

void Scene::Sweep() {
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<Object>& o) { return o->destroyed(); }),
                 objects_.end());
}

std::vector<std::unique_ptr<Object>> Scene::TakePersistent() {
  std::vector<std::unique_ptr<Object>> out;
  for (auto& o : objects_)
    if (o->persistent && !o->destroyed()) out.push_back(std::move(o));
  // The objects moved out left null entries behind, and the other loops dereference every entry,
  // so these must go at once.
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  return out;
}

}  // namespace zel
