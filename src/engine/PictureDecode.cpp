#include "engine/PictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace zel {

namespace {

std::uint32_t Big16(std::string_view b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
         static_cast<unsigned char>(b[at + 1]);
}

std::uint32_t Big32(std::string_view b, std::size_t at) {
  return (Big16(b, at) << 16) | Big16(b, at + 2);
}

bool PngHeader(std::string_view b, int& w, int& h) {
  static constexpr std::string_view kSig("\x89PNG\r\n\x1a\n", 8);
  // The signature, then the IHDR chunk: length, "IHDR", width, height.
  if (b.size() < 24 || b.substr(0, 8) != kSig || b.substr(12, 4) != "IHDR") return false;
  const std::uint32_t pw = Big32(b, 16), ph = Big32(b, 20);
  if (pw > 1u << 30 || ph > 1u << 30) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool JpegHeader(std::string_view b, int& w, int& h) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
      static_cast<unsigned char>(b[1]) != 0xD8)
    return false;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    const std::size_t length = Big16(b, at + 2);
    if (length < 2) return false;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return false;
      h = static_cast<int>(Big16(b, at + 5));
      w = static_cast<int>(Big16(b, at + 7));
      return true;
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

PictureKind ReadPictureHeader(std::string_view bytes, int& width, int& height) {
  width = height = 0;
  if (PngHeader(bytes, width, height)) return PictureKind::Png;
  if (JpegHeader(bytes, width, height)) return PictureKind::Jpeg;
  width = height = 0;
  return PictureKind::None;
}

SDL_Surface* DecodePicture(std::string_view bytes) {
  int w = 0, h = 0;
  const PictureKind kind = ReadPictureHeader(bytes, w, h);
  if (kind == PictureKind::None || w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide)
    return nullptr;
  if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // The format's own loader: the general one picks a loader by what it finds in the bytes
  // and would take a "JPEG" with "<svg" in it for vector art.
  SDL_Surface* raw = kind == PictureKind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  // The decoder must agree with the header it was checked by.
  SDL_Surface* out = nullptr;
  if (raw->w == w && raw->h == h) out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return out;
}

}  // namespace zel
