#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Wiring.h"
#include "core/Globals.h"
#include "core/LoadingController.h"
#include "core/UserPreferences.h"
#include "core/services/ConsentedServices.h"
#include "core/ui/MenuGates.h"
#include "core/ui/MenuOverlay.h"
#include "engine/Constants.h"
#include "game/EndPanelButtons.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/Win_Panel.h"
#include "online/GameServerClient.h"
#include "support/Harness.h"
#include "worldmap/Level_Button.h"
#include "worldmap/World_Room_Controller.h"

namespace zel::test {

// The desktop's online client without sign-in: start-up goes straight on, as on the desktop.
// With `uploads` set it counts the progress uploads instead of sending them.
class MapOnlineClient : public GameServerClient {
 public:
  bool StartSignIn(Game& game, Scene&) override {
    FinishLoadingIfLoading(game);
    return true;
  }
  void UploadProgress(Game& game) override {
    if (uploads)
      ++*uploads;
    else
      GameServerClient::UploadProgress(game);
  }
  int* uploads = nullptr;
};

// Counts the map's progress uploads in `uploads` from now on.
inline void CountUploads(Game& game, int& uploads) {
  auto online = std::make_unique<MapOnlineClient>();
  online->uploads = &uploads;
  game.SetOnline(std::move(online));
}

// With ask_consent false the map never asks for privacy consent (as if the player had
// agreed long ago), so tests of other things start on a map that takes input.
inline TestGame::Options MapOptions(const std::string& language = "pl", bool draw = false,
                                    bool ask_consent = false) {
  TestGame::Options o;
  o.language = language;
  // A phone build keeps the device language; the desktop build always plays in Polish.
  o.os = language == "pl" ? "desktop" : "android";
  o.desktop_build = language == "pl";
  o.draw = draw;
  o.wire = [ask_consent](Game& g) {
    WireDesktop(g);
    if (!ask_consent) g.SetConsentedServices(nullptr);
    // Map tests do not sign in: start-up goes straight on, as on the desktop.
    g.SetOnline(std::make_unique<MapOnlineClient>());
  };
  return o;
}

// Boots into the map of `world` with the given progress, a profile already chosen, and runs
// until the map takes input.
inline void EnterWorld(TestGame& t, int world, int level, int transitions = 0) {
  UserPreferences& p = t.game().userPreferences();
  p.currentWorld = world;
  p.currentLevelId = level;
  p.currentLevelTransitions = transitions;
  p.user_gender = 1;
  t.globals().PlayNewWorldAnimation = 0;
  t.game().engine.GotoScene("world_" + std::to_string(world));
  t.Frame();
  ASSERT_EQ(t.SceneName(), "world_" + std::to_string(world));
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
}

// The world's buttons from the bottom of the map up.
inline std::vector<Level_Button*> ButtonsInOrder(TestGame& t) {
  auto buttons = t.game().engine.scene().All<Level_Button>();
  std::sort(buttons.begin(), buttons.end(),
            [](auto* a, auto* b) { return a->level_id < b->level_id; });
  return buttons;
}

// A stand-in for a modal kind of a later layer.
class TestOverlay : public MenuOverlay {
 public:
  TestOverlay(MenuOverlayKind kind, bool shown) : MenuOverlay(kind), shown_(shown) {}
  bool OverlayShown() const override { return shown_; }
  void HideSpinner() override { ++hide_calls; }
  int hide_calls = 0;

 private:
  bool shown_;
};

}  // namespace zel::test
