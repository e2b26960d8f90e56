// Downloaded pictures as they come off the wire: the header check and the decode must
// refuse anything that is not a whole PNG or JPEG of a usable size, and never hand out a
// picture of another size than its header claimed.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/PictureDecode.h"

// SDL keeps its error text in a buffer made on the first error, and SDL_image opens its
// decoders on first use; done here, neither is taken for a leak of the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("start");
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int w = 0, h = 0;
  const zel::PictureKind kind = zel::ReadPictureHeader(bytes, w, h);
  SDL_Surface* s = zel::DecodePicture(bytes);
  if (s) {
    if (kind == zel::PictureKind::None || s->w != w || s->h != h || w > zel::kMaxPictureSide ||
        h > zel::kMaxPictureSide)
      __builtin_trap();
    SDL_FreeSurface(s);
  }
  return 0;
}
