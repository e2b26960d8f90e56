#include "engine/Engine.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/Canvas.h"

namespace zel {

Engine::Engine(Logger& log, Clock& clock, Assets& assets, Audio& audio)
    : log_(log), clock_(clock), assets_(assets), audio_(audio) {}

Engine::~Engine() {
  scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneDef def) {
  scenes_[name] = std::move(def);
}

void Engine::Start(const std::string& name) {
  pending_scene_ = name;
  ChangeSceneNow();
}

void Engine::GotoScene(const std::string& name) {
  pending_scene_ = name;
  scene_change_requested_ = true;
}

void Engine::RestartScene() {
  if (scene_) GotoScene(scene_->name());
}

void Engine::SetWindowSize(int w, int h) {
  window_w_ = w;
  window_h_ = h;
}

int Engine::AddPoller(std::function<void()> poll) {
  pollers_[++next_poller_] = std::move(poll);
  return next_poller_;
}

void Engine::RemovePoller(int id) {
  pollers_.erase(id);
}

Object* Engine::FindLive(std::uint64_t id) const {
  auto it = live_.find(id);
  return it == live_.end() ? nullptr : it->second;
}

void Engine::IndexObject(Object& o) {
  live_[o.id()] = &o;
}
void Engine::UnindexObject(Object& o) {
  live_.erase(o.id());
}

void Engine::AddSceneArt(const std::string& scene, ArtList art) {
  scene_art_[scene].push_back(std::move(art));
}

std::vector<std::string> Engine::SceneArt(const std::string& scene) const {
  std::vector<std::string> out;
  auto it = scene_art_.find(scene);
  if (it == scene_art_.end()) return out;
  std::set<std::string> seen;
  for (const ArtList& list : it->second)
    for (std::string& name : list())
      if (!name.empty() && seen.insert(name).second) out.push_back(std::move(name));
  return out;
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, def] : scenes_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

const Engine::SceneDef* Engine::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

void Engine::WindowToScene(double px, double py, double& sx, double& sy) const {
  if (!scene_) {
    sx = px;
    sy = py;
    return;
  }
  const View& v = scene_->view();
  double sxr = window_w_ > 0 ? v.w / window_w_ : 1.0;
  double syr = window_h_ > 0 ? v.h / window_h_ : 1.0;
  sx = v.x + px * sxr;
  sy = v.y + py * syr;
}

namespace {
// A stable snapshot of the objects to visit: handlers may create and destroy objects.
std::vector<Object*> Snapshot(const Scene& scene) {
  std::vector<Object*> out;
  out.reserve(scene.objects().size());
  for (const auto& o : scene.objects()) out.push_back(o.get());
  return out;
}
bool Live(const Object* o) {
  return !o->destroyed() && o->active();
}
}  // namespace

void Engine::PressTopmost(Scene& scene) {
  // One touch acts on one widget: the topmost object under the finger that takes the press
  // gets it, and nothing below it does. Topmost is the order of drawing (the highest depth,
  // then the one created later); what is not shown is not pressed. An object that handles
  // no press (the default OnPress), or that is leaving (TakesPress false), lets the press
  // on to what lies below. A modal panel therefore shields what is under it exactly where
  // one of its own objects takes the press; a control it does not cover keeps answering
  // and guards itself with its input gate (a menu, a popup open). The screen-wide
  // listeners (the map scroll, the wheel drag) hear every press through OnGlobalPress.
  std::vector<Object*> under;
  for (Object* o : Snapshot(scene))
    if (Live(o) && o->visible && &o->scene() == &scene && o->HitTest(pointer_x_, pointer_y_))
      under.push_back(o);
  std::stable_sort(under.begin(), under.end(),
                   [](const Object* a, const Object* b) { return a->depth < b->depth; });
  for (auto it = under.rbegin(); it != under.rend(); ++it) {
    Object* o = *it;
    if (!Live(o) || !o->TakesPress()) continue;
    o->press_not_taken_ = false;
    o->OnPress(pointer_x_, pointer_y_);
    if (o->press_not_taken_) continue;
    o->pressed_ = true;
    return;
  }
}

void Engine::DispatchInput(const InputEvent& e) {
  if (!scene_) return;
  Scene& scene = *scene_;
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
      WindowToScene(e.px, e.py, pointer_x_, pointer_y_);
      pointer_down_ = true;
      PressTopmost(scene);
      for (Object* o : Snapshot(scene))
        if (Live(o)) o->OnGlobalPress(pointer_x_, pointer_y_);
      break;
    }
    case InputEvent::Kind::PointerMove: {
      WindowToScene(e.px, e.py, pointer_x_, pointer_y_);
      for (Object* o : Snapshot(scene)) {
        if (!Live(o)) continue;
        if (o->pressed_ && !o->HitTest(pointer_x_, pointer_y_)) {
          o->pressed_ = false;
          o->OnLeave();
        }
      }
      for (Object* o : Snapshot(scene))
        if (Live(o)) o->OnGlobalMove(pointer_x_, pointer_y_);
      break;
    }
    case InputEvent::Kind::PointerUp: {
      WindowToScene(e.px, e.py, pointer_x_, pointer_y_);
      pointer_down_ = false;
      for (Object* o : Snapshot(scene)) {
        if (!Live(o)) continue;
        bool over = o->HitTest(pointer_x_, pointer_y_);
        o->pressed_ = false;
        if (over) o->OnRelease(pointer_x_, pointer_y_);
      }
      for (Object* o : Snapshot(scene))
        if (Live(o)) o->OnGlobalRelease(pointer_x_, pointer_y_);
      break;
    }
    case InputEvent::Kind::BackDown:
      for (Object* o : Snapshot(scene))
        if (Live(o)) o->OnBackDown();
      break;
    case InputEvent::Kind::BackUp:
      for (Object* o : Snapshot(scene))
        if (Live(o)) o->OnBackUp();
      break;
  }
}

void Engine::RunFrame() {
  if (!scene_) return;
  ++frame_number_;
  std::int64_t now = clock_.NowMicros();
  if (fixed_step_ > 0) {
    delta_time_sec_ = fixed_step_;
  } else if (last_micros_ >= 0) {
    // A long stall (a debugger, a suspended window) must not throw objects across the screen.
    delta_time_sec_ = std::min((now - last_micros_) * 0.000001, 0.25);
  }
  last_micros_ = now;

  // 1. Input and asynchronous events.
  std::vector<InputEvent> input;
  input.swap(input_);
  for (const auto& e : input) DispatchInput(e);
  if (pointer_down_) {
    for (Object* o : Snapshot(*scene_))
      if (Live(o) && o->HitTest(pointer_x_, pointer_y_)) o->OnHeld(pointer_x_, pointer_y_);
  }
  std::vector<int> poller_ids;
  for (auto& [id, p] : pollers_) poller_ids.push_back(id);
  for (int id : poller_ids) {
    auto it = pollers_.find(id);
    if (it != pollers_.end()) {
      auto poll = it->second;  // a poller may remove itself
      poll();
    }
  }
  while (!posted_.empty()) {
    std::vector<std::function<void()>> tasks;
    tasks.swap(posted_);
    for (auto& t : tasks) t();
  }

  // 2. Timers.
  in_timer_stage_ = true;
  for (Object* o : Snapshot(*scene_))
    if (Live(o)) o->TickTimers();
  in_timer_stage_ = false;

  // 3. Step.
  for (Object* o : Snapshot(*scene_))
    if (Live(o)) o->OnStep();

  // 4. Draw.
  DrawScene();

  // 5. Scene change, then free what was destroyed during the frame.
  if (scene_change_requested_) ChangeSceneNow();
  scene_->Sweep();
}

void Engine::DrawScene() {
  if (!canvas_ || !scene_) return;
  std::vector<Object*> order;
  for (const auto& o : scene_->objects())
    if (Live(o.get()) && o->visible) order.push_back(o.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Object* a, const Object* b) { return a->depth < b->depth; });
  // For each object, the highest line from which something drawn over it (at a higher
  // depth) covers the view.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::vector<double> covered_from(order.size(), kNone);
  double cover = kNone;
  for (size_t end = order.size(); end > 0;) {
    size_t begin = end;
    while (begin > 0 && order[begin - 1]->depth == order[end - 1]->depth) --begin;
    for (size_t i = begin; i < end; ++i) covered_from[i] = cover;
    for (size_t i = begin; i < end; ++i)
      if (auto from = order[i]->CoversViewFrom()) cover = std::min(cover, *from);
    end = begin;
  }
  const View& v = scene_->view();
  canvas_->BeginFrame(v, scene_->background);
  for (size_t i = 0; i < order.size(); ++i) {
    Object* o = order[i];
    if (!Live(o)) continue;
    // Still drawn when wholly covered (a draw may do more than paint): into one row.
    const bool clipped = covered_from[i] < v.y + v.h;
    if (clipped) canvas_->SetClip(v.x, v.y, v.w, std::max(covered_from[i] - v.y, 1e-6));
    o->OnDraw(*canvas_);
    if (clipped) canvas_->ClearClip();
  }
  canvas_->EndFrame();
}

void Engine::ChangeSceneNow() {
  scene_change_requested_ = false;
  auto it = scenes_.find(pending_scene_);
  if (it == scenes_.end()) {
    log_.Error("no scene named " + pending_scene_);
    return;
  }
  std::vector<std::unique_ptr<Object>> carried;
  if (scene_) {
    scene_->Sweep();
    carried = scene_->TakePersistent();
  }
  // The old scene's objects go before the new ones are made.
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, it->first, it->second.width, it->second.height);
  // Default view: the scene's full width, fitted to the window's aspect.
  View& v = scene_->view();
  v.w = it->second.width;
  v.h = window_w_ > 0 ? v.w * window_h_ / window_w_ : it->second.height;
  v.port_w = window_w_;
  v.port_h = window_h_;
  std::vector<Object*> arrivals;
  for (auto& o : carried) arrivals.push_back(scene_->Adopt(std::move(o)));
  if (it->second.populate) it->second.populate(*scene_);
  for (Object* o : arrivals)
    if (!o->destroyed()) o->OnSceneStart();
}

}  // namespace zel
