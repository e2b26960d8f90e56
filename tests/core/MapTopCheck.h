#pragma once
#include <gtest/gtest.h>

#include "support/ScreenImage.h"

namespace zel::test {

// The top end of a world map, viewed from the scene's top: the plain sky, the line of text
// 170 units below the top clouds' place (or none), and the clouds' art between the sky and
// the green map. A loading screen or a cover fails all of it.
inline void ExpectMapTop(const ScreenImage& shot, const View& v, bool with_text) {
  ASSERT_FALSE(shot.empty());
  ASSERT_EQ(v.y, 0);
  constexpr Rgb kSky{243, 248, 241};
  const double cx = v.x + v.w / 2;
  EXPECT_GT(shot.ShareLike(v.x, 0, v.x + v.w, 110, kSky, 6), 0.98) << "the sky above the text";
  const double text = shot.ShareUnlike(cx - 300, 135, cx + 300, 205, kSky, 60);
  if (with_text) {
    EXPECT_GT(text, 0.04) << "the line of text";
  } else {
    EXPECT_LT(text, 0.002) << "no text to show";
  }
  EXPECT_GE(shot.Colours(v.x, 350, v.x + v.w, 750), 4) << "the clouds' art";
  EXPECT_GT(shot.ShareUnlike(v.x, v.h - 200, v.x + v.w, v.h, kSky, 30), 0.9) << "the map below";
}

}  // namespace zel::test
