/*
 * Builds the game context from its config and holds the services that other layers plug in. The
 * constructor sets up the engine, storage and platform, fills each service slot with a no-op and
 * registers the fonts, so accessors work before any wiring. The setters swap a slot's content
 * later. Boot registers the scenes and starts the first, and world layouts are read on first
 * request and cached.
 */
#include "core/Game.h"

#include <nlohmann/json.hpp>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Scenes.h"
#include "core/UserPreferences.h"
#include "core/services/AdsClient.h"
#include "core/services/ConsentedServices.h"
#include "core/services/HotseatRoster.h"
#include "core/services/MenuPanels.h"
#include "core/services/OnlineClient.h"
#include "core/services/PushNotifications.h"
#include "core/services/SeatRoster.h"
#include "core/services/WorldPopulator.h"
#include "engine/SceneLayout.h"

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

// The service itself, or the interface's own no-op when there is none.
template <class Service>
std::unique_ptr<Service> OrNoOp(std::unique_ptr<Service> service) {
  return service ? std::move(service) : std::make_unique<Service>();
}
}  // namespace

// Members are built in the order Game.h declares them, so config and log exist before the parts
// that use them. A seed of 0 becomes 1 here, but config.seed keeps the 0 that makes InitGlobals
// reseed from the clock.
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
      platform(OrDesktop(std::move(config.platform), &log)),
      globals_(std::make_unique<Globals>()),
      globals(*globals_),
      online_(OrNoOp<OnlineClient>(nullptr)),
      menus_(OrNoOp<MenuPanels>(nullptr)),
      ads_(OrNoOp<AdsClient>(nullptr)),
      world_populator_(OrNoOp<WorldPopulator>(nullptr)),
      push_(OrNoOp<PushNotifications>(nullptr)),
      consented_services_(OrNoOp<ConsentedServices>(nullptr)),
      seat_roster_(OrNoOp<SeatRoster>(nullptr)),
      hotseat_roster_(OrNoOp<HotseatRoster>(nullptr)) {
  // Game::Of casts this owner back to Game, so it must be set before an object asks for its game.
  engine.SetOwner(this);
  RegisterFonts(*this);
}

// Defined here because the unique_ptr members need complete types to delete, and Game.h only
// forward-declares them.
Game::~Game() = default;

// The replaced service is destroyed, so a reference taken earlier from online() dangles; the other
// setters behave alike.
void Game::SetOnline(std::unique_ptr<OnlineClient> online) {
  online_ = OrNoOp(std::move(online));
}
void Game::SetMenus(std::unique_ptr<MenuPanels> menus) {
  menus_ = OrNoOp(std::move(menus));
}
void Game::SetAds(std::unique_ptr<AdsClient> ads) {
  ads_ = OrNoOp(std::move(ads));
}
void Game::SetWorldPopulator(std::unique_ptr<WorldPopulator> populator) {
  world_populator_ = OrNoOp(std::move(populator));
}
void Game::SetPushNotifications(std::unique_ptr<PushNotifications> push) {
  push_ = OrNoOp(std::move(push));
}
void Game::SetConsentedServices(std::unique_ptr<ConsentedServices> services) {
  consented_services_ = OrNoOp(std::move(services));
}
void Game::SetSeatRoster(std::unique_ptr<SeatRoster> roster) {
  seat_roster_ = OrNoOp(std::move(roster));
}
void Game::SetHotseatRoster(std::unique_ptr<HotseatRoster> roster) {
  hotseat_roster_ = OrNoOp(std::move(roster));
}

void Game::Boot() {
  RegisterCoreScenes(*this);
  engine.Start("Loading");
}

// The cache owns the layout. A missing or unreadable file is cached as nullptr too, so it isn't
// tried again.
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
  // Taken before the move, which leaves layout empty.
  auto* raw = layout.get();
  world_layouts_[world] = std::move(layout);
  return raw;
}

}  // namespace zel
