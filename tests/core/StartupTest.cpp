#include <gtest/gtest.h>

#include "core/LoadingController.h"
#include "core/LogoController.h"
#include "support/Harness.h"

namespace zel::test {

TEST(Startup, ReachesTheWorldMapThroughTheLogo) {
  TestGame t;
  EXPECT_EQ(t.SceneName(), "Loading");
  int to_logo = t.RunUntilScene("Logo");
  EXPECT_GT(to_logo, 0);
  int to_map = t.RunUntilScene("world_1");
  EXPECT_GT(to_map, 0);
}

}  // namespace zel::test
