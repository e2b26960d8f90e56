/*
 * An 8-bit RGBA colour that starts as opaque white and compares channel by channel.
 */
#pragma once
#include <cstdint>

namespace zel {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static constexpr Color Rgb(int r, int g, int b) {
    // The casts keep the low eight bits, so 256 becomes 0.
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b), 255};
  }
  static constexpr Color White() { return Rgb(255, 255, 255); }
  static constexpr Color Black() { return Rgb(0, 0, 0); }
  bool operator==(const Color&) const = default;
};

}  // namespace zel
