#pragma once
#include <string_view>

struct SDL_Surface;

namespace zel {

// Pictures that come from outside (a friend's profile picture) are trusted no further than
// this: PNG or JPEG only, told by their signature, with the size read from their header and
// checked before any pixel is decoded, so a crafted header cannot make the decoder ask for
// gigabytes.
inline constexpr int kMaxPictureSide = 4096;

enum class PictureKind { None, Png, Jpeg };

// The kind and the pixel size a header claims; None when the bytes are no PNG or JPEG or
// the header is cut short.
PictureKind ReadPictureHeader(std::string_view bytes, int& width, int& height);

// The decoded picture as 32-bit ARGB pixels (the caller frees it), or nullptr for anything
// that is not a whole PNG or JPEG of 1 to kMaxPictureSide pixels a side.
SDL_Surface* DecodePicture(std::string_view bytes);

}  // namespace zel
