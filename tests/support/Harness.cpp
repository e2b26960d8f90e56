/*
 * Builds a game that a test drives by hand: the constructor fills a config with scripted services,
 * loopback addresses and a manual clock, then attaches a canvas, wires and boots as the options
 * ask. Input calls turn scene points into window pixels, queue an event and run a frame; the wait
 * helpers repeat frames until a condition holds. Screenshots and pixel counts share one canvas,
 * made on first need when the game was not set to draw. Teardown turns unexpected missing-asset
 * log lines into test failures.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

namespace zel::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::random_device rd;
  // The process id and a random number keep the folders of tests running side by side apart.
  path_ = fs::temp_directory_path() /
          ("zel_test_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal there instead of throwing out of the
  // destructor.
  fs::remove_all(path_, ec);
}

fs::path SourceDir() {
  return ZEL_TEST_SOURCE_DIR;
}
fs::path RuntimeDir() {
  return ZEL_TEST_RUNTIME_DIR;
}
fs::path ScreensDir() {
  fs::path p = fs::path(ZEL_TEST_BINARY_DIR) / "screens";
  fs::create_directories(p);
  return p;
}

TestGame::TestGame() : TestGame(Options{}) {}

TestGame::TestGame(Options o) : allowed_missing_assets_(o.allowed_missing_assets) {
  if (o.files_dir) {
    // A caller's folder gets no ScratchDir, so it stays after this game and a second game can read
    // the same files.
    files_dir_ = *o.files_dir;
  } else {
    scratch_ = std::make_unique<ScratchDir>();
    files_dir_ = scratch_->path();
  }
  GameConfig config;
  config.data_dir = o.data_dir ? *o.data_dir : SourceDir() / "data";
  config.assets_dir = RuntimeDir() / "assets";
  config.files_dir = files_dir_;
  config.seed = o.seed;
  config.manual_clock = true;
  config.open_audio = false;
  config.build.save_key = "test-save-key";
  config.build.progress_salt = "test-salt";
  config.build.server_host_pl = "http://127.0.0.1:1/";
  config.build.server_host_other = "http://127.0.0.1:2/";
  // No ad server unless a test starts one (nothing listens on port 3).
  config.build.ads_server_host = "http://127.0.0.1:3";
  // No development graph: the desktop build skips Facebook unless a test gives it one.
  config.build.desktop_graph_url.clear();
  config.build.desktop_graph_token.clear();
  config.platform = std::make_unique<PlatformServices>(PlatformServices::Scripted());
  auto* dev = config.platform->scripted().device;
  dev->os = o.os;
  dev->desktop_build = o.desktop_build;
  dev->language = o.language;
  dev->display_width = o.display_w;
  dev->display_height = o.display_h;
  game_ = std::make_unique<Game>(std::move(config));
  game_->engine.SetWindowSize(o.display_w, o.display_h);
  game_->engine.SetFixedStep(1.0 / 60);
  if (o.draw) {
    surface_ = std::make_unique<SoftwareSurface>(o.display_w, o.display_h);
    canvas_ = std::make_unique<Canvas>(surface_->renderer(), game_->assets, game_->log);
    game_->AttachCanvas(canvas_.get());
  }
  // Runs after the canvas is attached and before Boot, so what it registers is in place when
  // booting starts.
  if (o.wire) o.wire(*game_);
  if (o.boot) game_->Boot();
}

TestGame::~TestGame() {
  // The log belongs to the game, so it is read before the reset. The game goes before the canvas,
  // to which it was handed a raw pointer; surface_ is destroyed last of the three, as the canvas
  // draws with its renderer.
  for (const std::string& line : UnexpectedMissingAssets()) ADD_FAILURE() << line;
  game_.reset();
  canvas_.reset();
}

std::vector<std::string> TestGame::UnexpectedMissingAssets() const {
  std::vector<std::string> out;
  for (const std::string& line : game_->log.Lines()) {
    if (line.find("missing asset") == std::string::npos) continue;
    bool allowed = false;
    for (const std::string& part : allowed_missing_assets_)
      allowed = allowed || line.find(part) != std::string::npos;
    if (!allowed) out.push_back(line);
  }
  return out;
}

void TestGame::Frame(int n) {
  auto* clock = static_cast<ManualClock*>(game_->clock.get());
  for (int i = 0; i < n; ++i) {
    // Integer division gives 16666 a frame, so 60 frames advance the clock by 999960.
    clock->Advance(1'000'000 / 60);
    game_->RunFrame();
  }
}

int StepsUntil(const std::function<bool()>& pred, const std::function<void()>& step, int max) {
  for (int i = 0; i < max; ++i) {
    if (pred()) return i;
    step();
  }
  // pred is tested before each step and once more after the last: with max 3, success after the
  // third step returns 3, and a pred that holds at once returns 0 without a step.
  return pred() ? max : -1;
}

int TestGame::RunUntil(const std::function<bool()>& pred, int max_frames) {
  return StepsUntil(
      pred, [this] { Frame(); }, max_frames);
}

int TestGame::RunUntilScene(const std::string& name, int max_frames) {
  return RunUntil([&] { return SceneName() == name; }, max_frames);
}

std::string TestGame::SceneName() {
  // The empty name lets RunUntilScene poll before a scene exists.
  return game_->engine.HasCurrentScene() ? game_->engine.scene().name() : "";
}

void TestGame::ToWindow(double x, double y, double& px, double& py) {
  const View& v = game_->engine.scene().view();
  // Shifts by the view's corner, then scales by window over view size: in a 480 wide window, a 240
  // wide view at x 100 puts scene x 160 at 60 * 480 / 240 = 120. It needs a current scene whose
  // view has a size.
  px = (x - v.x) * game_->engine.window_w() / v.w;
  py = (y - v.y) * game_->engine.window_h() / v.h;
}

void TestGame::Press(double x, double y) {
  double px, py;
  ToWindow(x, y, px, py);
  game_->engine.PushInput({InputEvent::Kind::PointerDown, px, py});
  Frame();
}

void TestGame::Move(double x, double y) {
  double px, py;
  ToWindow(x, y, px, py);
  game_->engine.PushInput({InputEvent::Kind::PointerMove, px, py});
  Frame();
}

void TestGame::Release(double x, double y) {
  double px, py;
  ToWindow(x, y, px, py);
  game_->engine.PushInput({InputEvent::Kind::PointerUp, px, py});
  Frame();
}

void TestGame::Tap(double x, double y) {
  Press(x, y);
  // The point is converted again, so if the view moved during the press frame, the release lands
  // on another window pixel.
  Release(x, y);
}

void TestGame::Back() {
  game_->engine.PushInput({InputEvent::Kind::BackDown});
  game_->engine.PushInput({InputEvent::Kind::BackUp});
  Frame();
}

std::string TestGame::ReadFile(const std::string& rel) {
  auto content = game_->files.Read(rel);
  return content ? *content : std::string();
}

bool TestGame::Screenshot(const std::string& name) {
  // A game without a canvas gets one here and runs a frame to fill it, which also advances the
  // game. The canvas then stays attached, and later calls save what is drawn without a new frame.
  if (!canvas_) {
    surface_ =
        std::make_unique<SoftwareSurface>(game_->engine.window_w(), game_->engine.window_h());
    canvas_ = std::make_unique<Canvas>(surface_->renderer(), game_->assets, game_->log);
    game_->AttachCanvas(canvas_.get());
    Frame();
  }
  return canvas_->SavePng(ScreensDir() / (name + ".png"));
}

ScreenImage TestGame::Grab() {
  if (!surface_) return {};
  return ScreenImage(surface_->renderer(), game_->engine.scene().view(), game_->engine.window_w(),
                     game_->engine.window_h());
}

int TestGame::CountPixels(double x1, double y1, double x2, double y2, Color colour, int tolerance) {
  // Called to create the canvas and draw; it also writes _unnamed.png to the screens folder.
  if (!canvas_) Screenshot("_unnamed");
  double px1, py1, px2, py2;
  ToWindow(x1, y1, px1, py1);
  ToWindow(x2, y2, px2, py2);
  // Corners may come in either order, and the part outside the window is cut off, down to a size
  // of 0.
  const double w = std::clamp(std::max(px1, px2), 0.0, double(game_->engine.window_w())) -
                   std::clamp(std::min(px1, px2), 0.0, double(game_->engine.window_w()));
  const double h = std::clamp(std::max(py1, py2), 0.0, double(game_->engine.window_h())) -
                   std::clamp(std::min(py1, py2), 0.0, double(game_->engine.window_h()));
  const double share = Grab().ShareLike(x1, y1, x2, y2, {colour.r, colour.g, colour.b}, tolerance);
  // Turns the share back into a count: 0.25 of a box 100.6 by 40.2 pixels gives 0.25 * 100 * 40 =
  // 1000.
  return static_cast<int>(std::lround(share * std::floor(w) * std::floor(h)));
}

}  // namespace zel::test
