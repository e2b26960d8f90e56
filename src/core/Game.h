#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Logger.h"
#include "platform/FileArea.h"
#include "platform/IniFiles.h"
#include "platform/PlatformServices.h"
#include "platform/ProtectedStore.h"
#include "platform/Random.h"

namespace zel {

class AdsClient;
class Canvas;
class ConsentedServices;
struct Globals;
class HotseatRoster;
class MenuPanels;
class OnlineClient;
class PushNotifications;
class SceneLayout;
class SeatRoster;
struct UserPreferences;
class WorldPopulator;

// How a game context is made: where its files are, its clock, seed and platform.
struct GameConfig {
  std::filesystem::path data_dir;    // read-only game data ("Languages/...", "wheels.ini")
  std::filesystem::path assets_dir;  // art/, fonts/, sounds/, scenes/
  std::filesystem::path files_dir;   // the game's own file area
  std::uint64_t seed = 0;            // 0: seeded from the clock at start
  bool manual_clock = false;         // tests step the clock one frame at a time
  bool open_audio = true;
  BuildSettings build = BuildSettings::FromBuild();
  std::unique_ptr<PlatformServices> platform;  // none: the desktop's
};

// The one game context: the engine runtime, the file area, the settings and run state,
// the preferences and the long-lived services. Nothing of the game lives outside it.
class Game : public EngineOwner {
 public:
  explicit Game(GameConfig config);
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& Of(const Object& object) { return static_cast<Game&>(*object.engine().owner()); }

  // Registers every scene and starts the Loading scene.
  void Boot();
  void RunFrame() { engine.RunFrame(); }
  // Draws frames into this canvas from now on (nullptr: no drawing).
  void AttachCanvas(Canvas* canvas) { engine.SetCanvas(canvas); }

  GameConfig config;
  Logger log;
  std::unique_ptr<Clock> clock;
  Assets assets;
  Audio audio;
  Engine engine;
  FileArea files;
  FileArea data;
  IniCache data_ini;
  ProtectedStore store;
  Random random;
  std::unique_ptr<PlatformServices> platform;
  Device& device() { return *platform->device; }

 private:
  std::unique_ptr<Globals> globals_;  // made before the reference below is bound

 public:
  // Held apart so that a change of the settings recompiles only the files that read them.
  Globals& globals;
  std::unique_ptr<UserPreferences> prefs;
  UserPreferences& userPreferences() { return *prefs; }

  // What later layers provide, each narrow and owned by core. Each is a no-op until wiring
  // puts the layer's own in place; setting nullptr puts the no-op back.
  OnlineClient& online() { return *online_; }
  MenuPanels& menus() { return *menus_; }
  AdsClient& ads() { return *ads_; }
  WorldPopulator& world_populator() { return *world_populator_; }
  PushNotifications& push_notifications() { return *push_; }
  ConsentedServices& consented_services() { return *consented_services_; }
  SeatRoster& seat_roster() { return *seat_roster_; }
  HotseatRoster& hotseat_roster() { return *hotseat_roster_; }
  void SetOnline(std::unique_ptr<OnlineClient> online);
  void SetMenus(std::unique_ptr<MenuPanels> menus);
  void SetAds(std::unique_ptr<AdsClient> ads);
  void SetWorldPopulator(std::unique_ptr<WorldPopulator> populator);
  void SetPushNotifications(std::unique_ptr<PushNotifications> push);
  void SetConsentedServices(std::unique_ptr<ConsentedServices> services);
  void SetSeatRoster(std::unique_ptr<SeatRoster> roster);
  void SetHotseatRoster(std::unique_ptr<HotseatRoster> roster);

  // Lists made at start-up that live for the whole run.
  std::vector<std::string> ManNames, WomanNames;
  std::vector<std::string> ManProfiles, WomanProfiles;  // portrait sprite names
  std::map<std::string, int> SentencesNumberPerCategory;

  // Long-lived service objects (persistent), by weak handle.
  Handle<Object> NetworkManager, PushNotification, ServerAdsController, Google_Play, Facebook;

  // Layouts of the world map scenes, read once.
  const SceneLayout* WorldLayout(int world);

 private:
  std::map<int, std::unique_ptr<SceneLayout>> world_layouts_;
  std::unique_ptr<OnlineClient> online_;
  std::unique_ptr<MenuPanels> menus_;
  std::unique_ptr<AdsClient> ads_;
  std::unique_ptr<WorldPopulator> world_populator_;
  std::unique_ptr<PushNotifications> push_;
  std::unique_ptr<ConsentedServices> consented_services_;
  std::unique_ptr<SeatRoster> seat_roster_;
  std::unique_ptr<HotseatRoster> hotseat_roster_;
};

}  // namespace zel
