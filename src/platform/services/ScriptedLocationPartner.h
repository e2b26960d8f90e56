/*
 * Counts the calls to Start, so a test can check them.
 */
#pragma once
#include "platform/services/LocationPartner.h"

namespace zel {

class ScriptedLocationPartner final : public LocationPartner {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

}  // namespace zel
