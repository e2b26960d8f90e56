#pragma once
#include <string>

struct SDL_Surface;

namespace zel::test {

// PNG bytes of a surface, encoded in memory: test processes run side by side and must not
// share temporary files. "" when it cannot be encoded.
std::string SurfaceToPng(SDL_Surface* surface);
// An SVG document rasterised at its own size, as PNG bytes ("" when it does not load).
std::string SvgToPng(const std::string& svg);

}  // namespace zel::test
