#pragma once
#include <memory>

#include "core/Game.h"
#include "core/services/MenuPanels.h"
#include "core/services/OnlineClient.h"

namespace zel::test {

// Puts a fresh Service in place through one of the context's setters and returns it, so a
// test can script it and read what it recorded: Provide<RecordingMenus>(game, &Game::SetMenus).
template <class Service, class Interface>
Service& Provide(Game& game, void (Game::*set)(std::unique_ptr<Interface>)) {
  auto owned = std::make_unique<Service>();
  Service& service = *owned;
  (game.*set)(std::move(owned));
  return service;
}

// Menus that count the rate-app requests and answer whether a rate-app panel is open.
class RecordingMenus : public MenuPanels {
 public:
  void RequestShowRateAppPanel(Game&) override { ++rate_requests; }
  bool RateAppPanelOpen(Game&) override { return rate_panel_open; }

  int rate_requests = 0;
  bool rate_panel_open = false;
};

// An online client whose sign-in starts and never ends: start-up waits in Loading.
class EndlessSignIn : public OnlineClient {
 public:
  bool StartSignIn(Game&, Scene&) override { return true; }
};

}  // namespace zel::test
