/*
 * Decodes picture bytes in two stages: a small reader takes the width and height from the PNG or
 * JPEG header, and SDL_image gets to decode only when that size is within limits. The header test
 * that matches also picks the loader, so the format is settled by the leading bytes. A refusal at
 * any stage leaves its reason in why, if the caller passed one.
 */
#include "engine/PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace zel {

namespace {

std::uint32_t Be32(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) |
         (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
std::uint32_t Be16(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 8) | std::uint32_t(std::uint8_t(b[at + 1]));
}

bool PngSize(std::string_view b, std::uint32_t& w, std::uint32_t& h) {
  static constexpr std::string_view kSig("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then two
  // sizes of 4 bytes at 16 and 20.
  if (b.size() < 24 || b.substr(0, 8) != kSig || b.substr(12, 4) != "IHDR") return false;
  w = Be32(b, 16);
  h = Be32(b, 20);
  return true;
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool JpegSize(std::string_view b, std::uint32_t& w, std::uint32_t& h) {
  if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (std::uint8_t(b[at]) != 0xFF) return false;
    const std::uint8_t marker = std::uint8_t(b[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const std::uint32_t length = Be16(b, at + 2);
    // C4, C8 and CC lie inside the range of frame markers but start other segments, which hold no
    // picture size.
    const bool sof =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // Marker and length take 4 bytes and the sample precision 1, so the height sits at 5 and the
      // width after it at 7, ending at 9.
      if (at + 9 > b.size()) return false;
      h = Be16(b, at + 5);
      w = Be16(b, at + 7);
      return true;
    }
    // The length counts its own two bytes but not the marker: a length of 16 moves on by 18. A
    // value below 2 cannot be a real segment.
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

void Say(std::string* why, const char* text) {
  if (why) *why = text;
}

}  // namespace

SDL_Surface* DecodePictureBytes(std::string_view bytes, std::string* why) {
  std::uint32_t w = 0, h = 0;
  const bool png = PngSize(bytes, w, h);
  if (!png && !JpegSize(bytes, w, h)) {
    Say(why, "not a PNG or JPEG picture");
    return nullptr;
  }
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
    Say(why, "picture size out of range");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    Say(why, "picture bytes cannot be read");
    return nullptr;
  }
  SDL_Surface* surface = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!surface) {
    Say(why, "picture does not decode");
    return nullptr;
  }
  // The limits were tested on the header's numbers, so they hold for the decoded surface only if
  // both sizes agree.
  if (surface->w != static_cast<int>(w) || surface->h != static_cast<int>(h)) {
    SDL_FreeSurface(surface);
    Say(why, "picture size differs from its header");
    return nullptr;
  }
  return surface;
}

}  // namespace zel
