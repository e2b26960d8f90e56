#pragma once
#include <string>

namespace zel::test {

// PNG bytes of a square picture of side px: four quadrants of red, green, blue and yellow
// (top left, top right, bottom left, bottom right), so a test sees how it was placed.
std::string QuadrantPng(int px);
// PNG bytes of a square of one colour (0xRRGGBB).
std::string SolidPng(int px, unsigned rgb);

}  // namespace zel::test
