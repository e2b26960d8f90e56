#pragma once
#include <cstdint>
#include <string>

namespace zel {

class Game;

// The record of one accepted ad, owned by its presenter. The three images are pictures in
// the assets under names of their own ("" = none); a download id of 0 means none pending.
struct Ad_Transfer_Object {
  int AdID = -1;
  std::string AdAddictionalText;
  std::string AdImage, ButtonPressedImage, ButtonReleasedImage;
  std::string AddressUrl;
  bool has_url = false;
  std::string AdName;
  long long AdditionalIntValue = 0;
  int IsAdImage = 0, IsButtonPressedImage = 0, IsButtonReleasedImage = 0;

  // Download in progress for each image, and the address it comes from.
  std::int64_t ad_image_download = 0, pressed_download = 0, released_download = 0;
  std::string ad_image_path, pressed_path, released_path;

  bool AllImagesArrived() const {
    return IsAdImage == 1 && IsButtonPressedImage == 1 && IsButtonReleasedImage == 1;
  }
};

// Whether a picture of the record is there to draw.
bool AdPictureExists(Game& game, const std::string& name);

}  // namespace zel
