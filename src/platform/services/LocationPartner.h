#pragma once

namespace zel {

// The location-data partner, started only once the player has consented.
class LocationPartner {
 public:
  virtual ~LocationPartner() = default;
  virtual void Start() = 0;
};

}  // namespace zel
