#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Canvas.h"
#include "engine/SoftwareSurface.h"
#include "platform/PlatformServices.h"
#include "platform/ScriptedDevice.h"
#include "platform/services/ScriptedAnalytics.h"
#include "support/ScreenImage.h"

namespace zel::test {

// A folder of files made for one test and removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path SourceDir();
std::filesystem::path RuntimeDir();
std::filesystem::path ScreensDir();  // where screen tests write their PNGs

// A headless game: fixed 1/60 s frames, a seeded random generator, scripted platform,
// its own file area. Input is given in scene coordinates of the current view.
// Runs step until pred holds: the steps it took, or -1 when it still fails after max.
int StepsUntil(const std::function<bool()>& pred, const std::function<void()>& step, int max);

class TestGame {
 public:
  struct Options {
    std::string language = "pl";
    std::string os = "desktop";
    bool desktop_build = true;
    int display_w = 480, display_h = 854;
    std::uint64_t seed = 12345;
    bool draw = false;                               // render every frame into a software surface
    std::optional<std::filesystem::path> files_dir;  // share a file area across runs
    std::optional<std::filesystem::path> data_dir;   // default: the repo's data/
    bool boot = true;
    std::function<void(Game&)> wire;  // registers later layers before boot
    // A game that logs "missing asset" fails its test: art or a sound the code names is
    // not there. A test that means to ask for a missing asset names it here (a part of the
    // logged line, e.g. "sprite spr_no_such_art").
    std::vector<std::string> allowed_missing_assets;
  };

  TestGame();
  explicit TestGame(Options options);
  ~TestGame();

  Game& game() { return *game_; }
  Globals& globals() { return game_->globals; }
  ScriptedServices scripted() const { return game_->platform->scripted(); }
  ScriptedDevice& device() { return *scripted().device; }
  const std::filesystem::path& files_dir() const { return files_dir_; }

  // Runs n frames of exactly 1/60 s each.
  void Frame(int n = 1);
  // Runs frames until pred holds; the number of frames run, or -1 after max_frames.
  int RunUntil(const std::function<bool()>& pred, int max_frames = 6000);
  int RunUntilScene(const std::string& name, int max_frames = 6000);
  std::string SceneName();

  void Press(double x, double y);
  void Move(double x, double y);
  void Release(double x, double y);
  // Press and release in one frame each.
  void Tap(double x, double y);
  void Back();

  template <class T>
  T* Find() {
    return game_->engine.scene().First<T>();
  }
  template <class T>
  int CountOf() {
    return game_->engine.scene().Count<T>();
  }

  bool FileExists(const std::string& rel) { return game_->files.Exists(rel); }
  std::string ReadFile(const std::string& rel);

  // Draws the current frame and writes it to a PNG under ScreensDir().
  bool Screenshot(const std::string& name);
  // The pixels of the last drawn frame (after Screenshot, or in a game that draws).
  ScreenImage Grab();
  // How many window pixels of the last drawn frame, in the box between two scene points of
  // the current view, lie within `tolerance` (per channel) of the colour. Draws a frame
  // first when nothing was drawn yet.
  int CountPixels(double x1, double y1, double x2, double y2, Color colour, int tolerance = 24);
  Canvas* canvas() { return canvas_.get(); }

  // The "missing asset" lines logged so far that the test did not allow.
  std::vector<std::string> UnexpectedMissingAssets() const;

 private:
  void ToWindow(double x, double y, double& px, double& py);

  std::unique_ptr<ScratchDir> scratch_;
  std::filesystem::path files_dir_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<SoftwareSurface> surface_;
  std::unique_ptr<Canvas> canvas_;
  std::vector<std::string> allowed_missing_assets_;
};

}  // namespace zel::test
