#pragma once
#include "core/GameObject.h"

namespace zel {

// Keeps the push token the platform delivers and sends it to the game server once, after a
// Facebook sign-in of this run has asked for it and once the player's id, nick and token
// are all known. It removes itself when it has sent. The token is never logged.
class PushNotification : public GameObject {
 public:
  static constexpr double kPollSeconds = 0.25;

  int sended_device_id = 0;

  void OnCreate() override;
  void OnTimer(int n) override;
  void SendDeviceIdWhenReady();

 private:
  enum Timer { kPollTimer = 0 };
};

}  // namespace zel
