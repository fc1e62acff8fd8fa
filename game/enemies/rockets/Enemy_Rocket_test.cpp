#include "game/enemies/rockets/Enemy_Rocket.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"

namespace {

using engine::testing::Near;

TEST(EnemyRocketTest, AKindOneMarkerShowsWhereTheRocketsLineMeetsTheScreensEdge) {
  struct Case {
    const char* what;
    engine::Vector3 rocket;
    float heading;  // z angle of its body; 0 flies straight down
    engine::Vector3 marker;
  };
  const Case cases[] = {
      {"straight down: 2 units ahead", {1, 11, 4}, 0, {1, 9, 4}},
      // Heading 30 degrees: its line runs down and to the right, to x = 5.2 on the right half.
      {"slanted, right half", {2, 11, 4}, 30, {5.2f, 11 - 3.2f * 1.7320508f, 3}},
      {"slanted, left half", {-2, 11, 4}, -30, {-5.2f, 11 - 3.2f * 1.7320508f, 3}},
      {"straight up: the lines never meet", {2, 0, 4}, 180, {0, 0, 3}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(Enemy_Rocket::MarkerOfLine(c.rocket, c.heading), c.marker, 1e-3f)) << c.what;
}

}  // namespace
