#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color.h"

namespace zel {

class Canvas;
class Engine;
class Scene;

// Base of every game object. Handlers are virtual and do nothing by default; the default
// draw handler draws the object's sprite. Objects are created through Scene::Create and
// destroyed with Destroy(); the engine frees them at the end of the frame.
//
// Depth: objects with a higher depth are drawn later, on top of lower ones.
class Object {
 public:
  static constexpr int kTimerCount = 16;

  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // --- placement and look ---
  double x = 0, y = 0;
  int depth = 0;
  std::string sprite;  // asset name, "" for none
  double frame = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise
  double alpha = 1;
  Color tint = Color::White();
  bool visible = true;
  // Persistent objects move on to the next scene instead of being destroyed with it.
  bool persistent = false;
  // Screen-fixed objects keep y as a distance from the view top; hit tests follow that.
  bool screen_fixed = false;

  // --- handlers ---
  virtual void OnCreate() {}
  virtual void OnStep() {}
  virtual void OnDraw(Canvas& canvas);
  // The scene y from which this object's drawing covers the whole width of the view, down
  // to its bottom, opaquely; none by default. What lies under the object is then drawn only
  // above that line, which spares the renderer every pixel that would be painted over.
  virtual std::optional<double> CoversViewFrom() const { return std::nullopt; }
  virtual void OnTimer(int /*n*/) {}
  // Pointer over this object's hit area (scene coordinates). A press goes to one object
  // only, the topmost that takes it (see Engine::DispatchInput); an object that keeps this
  // default takes none, and the press goes on to what lies below it.
  virtual void OnPress(double /*px*/, double /*py*/) { press_not_taken_ = true; }
  virtual void OnRelease(double /*px*/, double /*py*/) {}
  virtual void OnHeld(double /*px*/, double /*py*/) {}
  // The pointer, still down, left the area after a press on it.
  virtual void OnLeave() {}
  // Anywhere on the screen, for objects that listen to the whole screen.
  virtual void OnGlobalPress(double /*px*/, double /*py*/) {}
  virtual void OnGlobalRelease(double /*px*/, double /*py*/) {}
  virtual void OnGlobalMove(double /*px*/, double /*py*/) {}
  virtual void OnBackDown() {}
  virtual void OnBackUp() {}
  virtual void OnDestroy() {}
  // A persistent object arrived in a new scene.
  virtual void OnSceneStart() {}

  // False while the object would take no press even though it handles them (a widget that
  // is leaving): the press then goes on to what lies below.
  virtual bool TakesPress() const { return true; }

  // Hit area relative to (x, y) before scaling; by default the sprite's box.
  void SetHitBox(double left, double top, double right, double bottom);
  virtual bool HitTest(double px, double py) const;

  // --- frame timers: n in 0..15, counted in frames; re-arming replaces ---
  void SetTimer(int n, int frames);
  void ClearTimer(int n) { SetTimer(n, -1); }
  int TimerLeft(int n) const;

  // --- life ---
  void Destroy();
  bool destroyed() const { return destroyed_; }
  bool active() const { return active_; }
  // Inactive objects get no step, draw, timers or input and are absent from queries.
  void SetActive(bool on) { active_ = on; }
  std::uint64_t id() const { return id_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const { return *engine_; }

 private:
  friend class Scene;
  friend class Engine;
  void TickTimers();

  Scene* scene_ = nullptr;
  Engine* engine_ = nullptr;
  std::uint64_t id_ = 0;
  bool destroyed_ = false;
  bool active_ = true;
  bool has_hit_box_ = false;
  double hit_left_ = 0, hit_top_ = 0, hit_right_ = 0, hit_bottom_ = 0;
  std::array<int, kTimerCount> timers_{};  // 0 = not running
  // Frame in whose timer stage each timer was last armed. A timer armed by any timer
  // handler (this object's or another's) starts counting in the next frame, so its length
  // does not depend on which object the engine happens to visit first.
  std::array<std::int64_t, kTimerCount> armed_in_timer_stage_{};
  bool pressed_ = false;          // the pointer went down on this object and has not left
  bool press_not_taken_ = false;  // the default OnPress ran: nothing here takes presses
};

}  // namespace zel
