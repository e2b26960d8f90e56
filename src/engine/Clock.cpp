/*
 * Reads the steady clock in whole microseconds; only differences between readings carry meaning.
 */
#include "engine/Clock.h"

#include <chrono>

namespace zel {

std::int64_t SteadyClock::NowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zel
