/*
 * Makes square test pictures as PNG bytes: each public function fills a surface, hands it to the
 * shared encoder and frees it. A surface that cannot be created or saved gives an empty string.
 */
#include "support/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zel::test {

namespace {

// Through a file: SDL_image writes PNGs to streams, and a file is the plainest one.
std::string PngOf(SDL_Surface* s) {
  static std::atomic<int> serial{0};
  // The process id separates processes, and the atomic serial separates calls within one, threads
  // included.
  const auto file =
      std::filesystem::temp_directory_path() /
      ("zel_picture_" + std::to_string(::getpid()) + "_" + std::to_string(serial++) + ".png");
  std::string out;
  if (s && IMG_SavePNG(s, file.string().c_str()) == 0) {
    std::ifstream in(file, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::error_code ec;
  // The stream has closed with its block by now; a failed removal is ignored.
  std::filesystem::remove(file, ec);
  return out;
}

}  // namespace

std::string QuadrantPng(int px) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px, px, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return {};
  const int h = px / 2;
  // The right and bottom parts take the odd pixel: px 5 gives h 2 and sides of 2 and 3.
  SDL_Rect r[4] = {{0, 0, h, h}, {h, 0, px - h, h}, {0, h, h, px - h}, {h, h, px - h, px - h}};
  const Uint32 c[4] = {SDL_MapRGB(s->format, 255, 0, 0), SDL_MapRGB(s->format, 0, 255, 0),
                       SDL_MapRGB(s->format, 0, 0, 255), SDL_MapRGB(s->format, 255, 255, 0)};
  for (int i = 0; i < 4; ++i) SDL_FillRect(s, &r[i], c[i]);
  std::string out = PngOf(s);
  SDL_FreeSurface(s);
  return out;
}

std::string SolidPng(int px, unsigned rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px, px, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return {};
  // Splits 0xRRGGBB by bytes: 0xFF8000 gives 255, 128, 0.
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
  std::string out = PngOf(s);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace zel::test
