#include "core/Game.h"

#include "core/Fonts.h"
#include "core/Scenes.h"

namespace zel {

namespace {
std::unique_ptr<Clock> MakeClock(bool manual) {
  if (manual) return std::make_unique<ManualClock>();
  return std::make_unique<SteadyClock>();
}
std::unique_ptr<PlatformServices> OrDesktop(std::unique_ptr<PlatformServices> p, Logger* log) {
  if (p) return p;
  return std::make_unique<PlatformServices>(PlatformServices::Desktop(log));
}
}  // namespace

Game::Game(GameConfig cfg)
    : config(std::move(cfg)),
      clock(MakeClock(config.manual_clock)),
      assets(config.assets_dir, log),
      audio(assets, log, config.open_audio),
      engine(log, *clock, assets, audio),
      files(config.files_dir, &log),
      data(config.data_dir, &log),
      data_ini(data, &log),
      store(files, &log, config.build.save_key),
      random(config.seed == 0 ? 1 : config.seed),
      platform(OrDesktop(std::move(config.platform), &log)) {
  engine.SetOwner(this);
  RegisterFonts(*this);
}

Game::~Game() = default;

void Game::Boot() {
  RegisterCoreScenes(*this);
  engine.Start("Loading");
}

const SceneLayout* Game::WorldLayout(int world) {
  auto it = world_layouts_.find(world);
  if (it != world_layouts_.end()) return it->second.get();
  auto file = config.assets_dir / "scenes" / ("world_" + std::to_string(world) + ".json");
  std::unique_ptr<SceneLayout> layout;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    if (auto loaded = SceneLayout::Load(file, log))
      layout = std::make_unique<SceneLayout>(std::move(*loaded));
  }
  auto* raw = layout.get();
  world_layouts_[world] = std::move(layout);
  return raw;
}

}  // namespace zel
