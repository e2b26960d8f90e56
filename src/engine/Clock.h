#pragma once
#include <cstdint>

namespace zel {

// Microsecond clock the frame loop reads. The desktop uses the steady clock; tests step
// it by exactly one frame so every run counts the same.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMicros() = 0;
};

class SteadyClock final : public Clock {
 public:
  std::int64_t NowMicros() override;
};

class ManualClock final : public Clock {
 public:
  std::int64_t NowMicros() override { return now_; }
  void Advance(std::int64_t micros) { now_ += micros; }

 private:
  std::int64_t now_ = 1'000'000;
};

}  // namespace zel
