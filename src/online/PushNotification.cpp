#include "online/PushNotification.h"

#include "engine/Constants.h"
#include "online/NetworkManager.h"

namespace zel {

void PushNotification::OnCreate() {
  persistent = true;
  visible = false;
  Handle<PushNotification> self(this);
  Game* g = &game();
  // A registration message sets the token; the service reports nothing else to us.
  game().platform->push->Register([self, g](std::string token) {
    if (!self.get() || token.empty()) return;
    g->globals.device_id = std::move(token);
  });
}

void PushNotification::SendDeviceIdWhenReady() {
  if (sended_device_id == 1) return;
  if (TimerLeft(kPollTimer) == 0) SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
}

void PushNotification::OnTimer(int n) {
  if (n != kPollTimer || sended_device_id == 1) return;
  const Globals& g = globals();
  if (!g.playerName.empty() && !g.googlePlayerId.empty() && g.device_id != "-1") {
    if (NetworkManager* nm = NetworkManager::Of(game())) {
      nm->RegisterPushDevice();
      sended_device_id = 1;
      Destroy();
      return;
    }
  }
  SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
}

}  // namespace zel
