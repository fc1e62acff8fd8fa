/*
 * Steps the rocking frame by frame and checks its turns, its pauses and its reset.
 */
#include "game/ui/effects/Rotate2.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

struct Rocking : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& bell = engine::GameObject::Create("Bell");
  Rotate2& rock = bell.AddComponent<Rotate2>();
};

TEST_F(Rocking, StepsPerFrameBetweenTheLimitsAndTurnsBackPastThem) {
  rock.speedRotate = 100;  // 2 degrees a frame
  rock.angleMin = 0;
  rock.angleMax = 10;
  std::vector<float> angles;
  for (int i = 0; i < 14; ++i) {
    run.Frames(1);
    angles.push_back(rock.angle);
  }
  // 10 is not above angleMax, so the angle goes on to 12 before turning; likewise 0 leads to -2.
  const std::vector<float> expected{2, 4, 6, 8, 10, 12, 10, 8, 6, 4, 2, 0, -2, 0};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3f) << i;
  // DeltaAngle compares directions, so 360 would match 0.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, bell.transform().eulerAngles().z), 0, 1e-3f);
}

TEST_F(Rocking, HoldsAboveTheTopOfTheScreenAndWhileTimeStands) {
  bell.transform().SetPosition({0, 12.5f, 0});
  run.Frames(5);
  EXPECT_EQ(rock.angle, 0);
  bell.transform().SetPosition({0, 0, 0});
  run.world.time().SetTimeScale(0);
  run.Frames(5);
  EXPECT_EQ(rock.angle, 0);
  run.world.time().SetTimeScale(0.5f);
  // Half time scale gives 0.5 × 10 × 0.02 = 0.1 degrees.
  run.Frames(1);
  EXPECT_NEAR(rock.angle, 0.1f, 1e-6f);
}

TEST_F(Rocking, ActivationStartsOverFromZero) {
  // At the default speed, ten frames bring the angle to about 2, so the reset has something to
  // undo.
  run.Frames(10);
  bell.SetActive(false);
  bell.SetActive(true);
  // No frame has run since the activation, so this is the value OnEnable set.
  EXPECT_EQ(rock.angle, 0);
  EXPECT_EQ(rock.r, 1);
}

}  // namespace
