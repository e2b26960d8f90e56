#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Logger.h"
#include "engine/SceneLayout.h"
#include "platform/FileArea.h"
#include "platform/IniFiles.h"
#include "platform/PlatformServices.h"
#include "platform/ProtectedStore.h"
#include "platform/Random.h"

namespace zel {

class Canvas;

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

// Parts of the game that later layers provide register here; start-up calls through it.
struct GameHooks {
  // Each creates its long-lived service object in the scene and returns it (or nullptr).
  std::function<Object*(Game&, Scene&)> create_network_manager;
  std::function<Object*(Game&, Scene&)> create_push_notification;
  std::function<Object*(Game&, Scene&)> create_server_ads_controller;
  // LoadingController.StartSignIn: creates the sign-in objects and starts the road that
  // ends in LoadingController.FinishLoading.
  std::function<void(Game&, Scene&)> start_sign_in;
  std::function<void(Game&)> start_consented_services;
  // Fills a world map scene after its scenery (level buttons, controller).
  std::function<void(Game&, Scene&, int world, const SceneLayout&)> populate_world;
  // A back key hid a visible sign-in overlay: the connection popup that the abandoned
  // sign-in would bring passes silently (NetworkManager.ignore_popup).
  std::function<void(Game&)> raise_ignore_popup;
  // ServerAdsController.SendLevelFinishedRequest, run when a game room opens.
  std::function<void(Game&)> send_level_finished;
  // NetworkManager.UploadProgress, sent by the world map after a solved sentence.
  std::function<void(Game&)> upload_progress;
  // RequestShowRateAppPanel, asked by the game room after a finished game.
  std::function<void(Game&)> request_show_rate_app_panel;
  // Whether a rate-app panel is open now (leaving the game room waits for it).
  std::function<bool(Game&)> rate_app_panel_open;
  // Whether a connection-failure popup is up (the game room refuses presses then).
  std::function<bool(Game&)> network_popup_open;
  // MainMenuControllEnable, for kit buttons below the menus' layer (unset: open).
  std::function<bool(Game&)> main_menu_control_enable;
  // What the seats of the game room show now (names upper-cased, portrait sprites), and the
  // portraits held by the hot-seat entries, so new seats can pick others.
  std::function<std::vector<std::string>(Game&)> seat_names;
  std::function<std::vector<std::string>(Game&)> seat_avatars;
  std::function<std::vector<std::string>(Game&)> hotseat_avatars;
  std::function<void(Game&)> open_multiplayer_menu;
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

  Globals globals;
  std::unique_ptr<UserPreferences> prefs;
  UserPreferences& userPreferences() { return *prefs; }
  GameHooks hooks;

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
};

}  // namespace zel
