#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/Utilities.h"
#include "support/Harness.h"

// A missing sprite or sound logs one line and is then ignored; the harness turns that line
// into a failure unless the test says it means it.
namespace zel::test {

TEST(MissingAsset, LogsOnceAndFailsATestThatDidNotMeanIt) {
  EXPECT_NONFATAL_FAILURE(
      {
        TestGame t({.boot = false});
        EXPECT_FALSE(t.game().assets.HasSprite("spr_no_such_art"));
      },
      "missing asset: sprite spr_no_such_art");
  // The audio device is closed in tests, so the sound file is looked for on its own.
  EXPECT_NONFATAL_FAILURE(
      {
        TestGame t({.boot = false});
        EXPECT_EQ(PlaySound(t.game(), "NoSuchSound", 0), -1);
      },
      "missing asset: sound NoSuchSound");

  TestGame t(
      {.boot = false, .allowed_missing_assets = {"sprite spr_no_such_art", "sound NoSuchSound"}});
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(t.game().assets.HasSprite("spr_no_such_art"));
    PlaySound(t.game(), "NoSuchSound", 0);
    PlaySound(t.game(), "ClickSound", 0);
  }
  EXPECT_EQ(t.game().log.CountContaining("missing asset: sprite spr_no_such_art"), 1);
  EXPECT_EQ(t.game().log.CountContaining("missing asset: sound NoSuchSound"), 1);
  EXPECT_EQ(t.game().log.CountContaining("missing asset"), 2) << "ClickSound is there";
  EXPECT_TRUE(t.UnexpectedMissingAssets().empty());
}

}  // namespace zel::test
