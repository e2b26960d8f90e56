#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Logger.h"
#include "engine/Scene.h"

namespace zel {

class Assets;
class Audio;
class Canvas;

// Whatever owns the engine (the game context) derives from this, so objects can reach it.
class EngineOwner {
 public:
  virtual ~EngineOwner() = default;
};

// The runtime: the current scene, the frame loop, input, timers and the live-object index.
// Frame order: input and asynchronous events, timers, step, draw by depth, scene change.
class Engine {
 public:
  struct SceneDef {
    double width = 1080, height = 1920;
    // Fills a fresh scene with its objects (a layout, a controller).
    std::function<void(Scene&)> populate;
  };

  Engine(Logger& log, Clock& clock, Assets& assets, Audio& audio);
  ~Engine();

  Logger& log() { return log_; }
  Assets& assets() { return assets_; }
  Audio& audio() { return audio_; }
  EngineOwner* owner() const { return owner_; }
  void SetOwner(EngineOwner* owner) { owner_ = owner; }

  // Drawing target; none in purely logical runs.
  void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
  Canvas* canvas() const { return canvas_; }

  void RegisterScene(const std::string& name, SceneDef def);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Starts the first scene at once.
  void Start(const std::string& name);
  // Changes the scene at the end of the current frame.
  void GotoScene(const std::string& name);
  void RestartScene();
  Scene& scene() { return *scene_; }
  bool HasCurrentScene() const { return scene_ != nullptr; }
  // Window size the views are fitted into, in pixels.
  void SetWindowSize(int w, int h);
  int window_w() const { return window_w_; }
  int window_h() const { return window_h_; }

  void PushInput(const InputEvent& e) { input_.push_back(e); }
  // Work that arrives from outside the frame (replies, callbacks) runs at the input stage.
  void Post(std::function<void()> task) { posted_.push_back(std::move(task)); }
  // Called once every frame at the input stage (HTTP polling and the like).
  int AddPoller(std::function<void()> poll);
  void RemovePoller(int id);

  // Runs one frame.
  void RunFrame();
  // Every frame lasts exactly this long (seconds) instead of what the clock says; tests use
  // 1/60 so frame counts and movements repeat exactly. 0 goes back to the clock.
  void SetFixedStep(double seconds) { fixed_step_ = seconds; }
  std::int64_t frame_number() const { return frame_number_; }
  // True while the timers of the frame run.
  bool in_timer_stage() const { return in_timer_stage_; }
  double delta_time_sec() const { return delta_time_sec_; }
  std::int64_t now_micros() { return clock_.NowMicros(); }

  // Pointer state in scene coordinates.
  bool pointer_down() const { return pointer_down_; }
  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }
  // Window pixels to scene coordinates of the current view.
  void WindowToScene(double px, double py, double& sx, double& sy) const;

  // Live-object index for weak handles.
  Object* FindLive(std::uint64_t id) const;
  std::uint64_t NextObjectId() { return ++last_id_; }
  void IndexObject(Object& o);
  void UnindexObject(Object& o);

  // What a scene draws, so that its art can be made at the scene's scale before the scene
  // needs it. Every module adds the art of its own objects in that scene. A list is asked
  // for only when it is wanted, because some art depends on what start-up decides (the
  // language).
  using ArtList = std::function<std::vector<std::string>()>;
  void AddSceneArt(const std::string& scene, ArtList art);
  // Every sprite the scene's lists name, each once.
  std::vector<std::string> SceneArt(const std::string& scene) const;
  // A registered scene, or nullptr.
  const SceneDef* FindScene(const std::string& name) const;
  std::vector<std::string> SceneNames() const;

 private:
  void ChangeSceneNow();
  void DispatchInput(const InputEvent& e);
  // Hands a press to the topmost object under the pointer that takes it.
  void PressTopmost(Scene& scene);
  void DrawScene();

  Logger& log_;
  Clock& clock_;
  Assets& assets_;
  Audio& audio_;
  EngineOwner* owner_ = nullptr;
  Canvas* canvas_ = nullptr;
  std::unordered_map<std::string, SceneDef> scenes_;
  std::unique_ptr<Scene> scene_;
  std::string pending_scene_;
  bool scene_change_requested_ = false;
  int window_w_ = 480, window_h_ = 854;
  std::vector<InputEvent> input_;
  std::vector<std::function<void()>> posted_;
  std::map<int, std::function<void()>> pollers_;
  int next_poller_ = 0;
  std::int64_t frame_number_ = 0;
  bool in_timer_stage_ = false;
  std::int64_t last_micros_ = -1;
  double delta_time_sec_ = 1.0 / 60;
  double fixed_step_ = 0;
  bool pointer_down_ = false;
  double pointer_x_ = 0, pointer_y_ = 0;
  std::uint64_t last_id_ = 0;
  std::unordered_map<std::uint64_t, Object*> live_;
  std::map<std::string, std::vector<ArtList>> scene_art_;
};

}  // namespace zel
