#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace zel {

// Pictures that arrive as bytes from outside (downloads) are PNG or JPEG only, and no
// larger than this on either side: the size is read from the header before anything is
// decoded, so a small file cannot ask for a huge buffer.
inline constexpr int kMaxPictureSide = 4096;

// Decodes PNG or JPEG bytes into a new surface (the caller frees it), or nullptr with the
// reason in `why`. Anything else (SVG, text, a truncated or oversized picture) is refused.
SDL_Surface* DecodePictureBytes(std::string_view bytes, std::string* why = nullptr);

}  // namespace zel
