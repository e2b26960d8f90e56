#pragma once

namespace zel {

class Game;

// The services a player must consent to first (analytics, ads, partners).
class ConsentedServices {
 public:
  virtual ~ConsentedServices() = default;

  // Run at start-up once the player has accepted.
  virtual void StartConsentedServices(Game&) {}
};

}  // namespace zel
