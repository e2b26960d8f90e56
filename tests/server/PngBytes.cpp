/*
 * Encodes SDL surfaces and SVG text to PNG bytes through memory streams; the SVG path renders to a
 * surface and reuses the surface encoder.
 */
#include "server/PngBytes.h"

#include <SDL.h>
#include <SDL_image.h>

namespace zel::test {

std::string SurfaceToPng(SDL_Surface* s) {
  if (!s) return {};
  // Room for twice the 32-bit pixels plus 65536 bytes: 10 by 10 gets 800 + 65536.
  std::string buffer(static_cast<std::size_t>(s->w) * s->h * 4 * 2 + 65536, '\0');
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (!rw) return {};
  std::string bytes;
  if (IMG_SavePNG_RW(s, rw, 0) == 0)
    bytes = buffer.substr(0, static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return bytes;
}

std::string SvgToPng(const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return {};
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  std::string png = SurfaceToPng(s);
  if (s) SDL_FreeSurface(s);
  return png;
}

}  // namespace zel::test
