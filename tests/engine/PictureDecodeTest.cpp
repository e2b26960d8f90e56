/*
 * Feeds DecodePicture, ReadPictureHeader and Assets with whole and broken byte strings. The first
 * test expects a surface only where the whole picture is there and agrees with its header. The
 * second follows one name through Assets: a refused add, a good one, a moved origin, a bad add
 * over the good one, and removal.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Logger.h"
#include "engine/PictureDecode.h"
#include "support/Pictures.h"

namespace zel::test {
namespace {

// Big-endian, as PNG stores its sizes: 60000 is 0xEA60 and becomes 00 00 EA 60.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A PNG whose header claims another size than the picture has.
std::string WithClaimedSize(std::string png, std::uint32_t w, std::uint32_t h) {
  // Width sits at byte 16 and height at 20, after 8 bytes of signature, 4 of chunk length and 4 of
  // chunk type. The chunk's CRC stays that of the old size.
  png.replace(16, 4, Be32(w));
  png.replace(20, 4, Be32(h));
  return png;
}

TEST(PictureDecodeTest, OnlyWholePngOrJpegOfAUsableSizeDecodes) {
  const std::string png = SolidPng(8, 0x112233);
  ASSERT_FALSE(png.empty());
  // The length 11 is needed because the bytes hold zeros, at which a plain C string would end.
  const std::string jpeg_head = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x20", 11);
  struct Case {
    const char* what;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"a PNG", png, true},
      {"nothing", "", false},
      {"an HTML page", "<html><body>no picture</body></html>", false},
      {"an SVG", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>", false},
      {"a PNG cut short", png.substr(0, png.size() / 2), false},
      {"a PNG signature alone", png.substr(0, 8), false},
      {"a header claiming a huge picture", WithClaimedSize(png, 60000, 60000), false},
      {"a header claiming another size", WithClaimedSize(png, 9, 8), false},
      {"a JPEG header with no picture", jpeg_head, false},
      {"vector art behind a JPEG header",
       jpeg_head + "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='32'/>", false},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = DecodePicture(c.bytes);
    EXPECT_EQ(s != nullptr, c.decodes) << c.what;
    if (s) SDL_FreeSurface(s);
  }
  int w = 0, h = 0;
  // Height comes before width in a JPEG frame header, so 00 10 00 20 reads as 16 high and 32 wide.
  EXPECT_EQ(ReadPictureHeader(jpeg_head, w, h), PictureKind::Jpeg);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 16);
}

TEST(PictureDecodeTest, AssetsMakeASpriteOfAPictureAndRefuseTheRest) {
  Logger log;
  Assets assets("/nonexistent", log);
  EXPECT_FALSE(assets.AddPicture("fb_picture_1", "<html/>"));
  EXPECT_FALSE(assets.HasPicture("fb_picture_1"));
  ASSERT_TRUE(assets.AddPicture("fb_picture_1", SolidPng(40, 0xFF0000)));
  const SpriteInfo* info = assets.Sprite("fb_picture_1");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->width, 40);
  EXPECT_EQ(info->origin_x, 0);
  assets.SetPictureOrigin("fb_picture_1", 20, 20);
  EXPECT_EQ(assets.Sprite("fb_picture_1")->origin_x, 20);
  EXPECT_FALSE(assets.AddPicture("fb_picture_1", "junk")) << "a bad download keeps the old one";
  EXPECT_TRUE(assets.HasSprite("fb_picture_1"));
  assets.RemovePicture("fb_picture_1");
  EXPECT_FALSE(assets.HasPicture("fb_picture_1"));
}

}  // namespace
}  // namespace zel::test
