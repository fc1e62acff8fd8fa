/*
 * Runs the spin-up against a Rotate component at 60 frames per second and reads back speedRotate
 * and the object's heading. One test walks a table of start and target speeds; the other toggles
 * the object to see what a second enable resets.
 */
#include "game/enemies/behaviours/Enemy_Rotate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/Rotate.h"

namespace {

using engine::GameObject;

// At 8 per second, 0 reaches 40 after 5 s and 80 after 10 s, while 100 drops to 92 after 1 s and
// reaches 80 after 2.5 s. The "arrived" rows wait half a second longer, so an overshoot would
// show.
TEST(EnemyRotateTest, AfterItsDelayTheSpinMovesEightDegreesASecondTowardItsSpeedAndIsKeptAcrossLives) {
  struct Case {
    const char* what;
    float startSpin;
    float speed;
    float after;  // seconds after the delay
    float spin;
  } const cases[] = {{"from standstill, halfway", 0, 80, 5, 40},
                     {"from standstill, arrived", 0, 80, 10.5f, 80},
                     {"slowing down", 100, 80, 1, 92},
                     {"slowing down, arrived", 100, 80, 3, 80}};
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine headless;
    GameObject& enemy = GameObject::Create("Spinner");
    enemy.SetActive(false);
    auto& spinner = enemy.AddComponent<Rotate>();
    spinner.speedRotate = c.startSpin;
    auto& spinUp = enemy.AddComponent<Enemy_Rotate>();
    spinUp.rotateScript = spinner;
    spinUp.delay = 0.5f;
    spinUp.speed = c.speed;
    spinUp.startAngle = 30;
    enemy.SetActive(true);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, enemy.transform().eulerAngles().z), 30, 1e-3) << c.what;
    // The 0.5 s delay is 30 frames, so 29 stay just inside it; the extra 1 below completes it
    // before the case's own time is counted.
    headless.Frames(29);
    EXPECT_FLOAT_EQ(spinner.speedRotate, c.startSpin) << c.what << ": still within the delay";
    headless.Frames(1 + static_cast<int>(c.after * 60 + 0.5f));
    EXPECT_NEAR(spinner.speedRotate, c.spin, 0.2f) << c.what;
  }
}

TEST(EnemyRotateTest, AComebackTurnsBackToTheStartAngleButKeepsTheSpinReached) {
  engine::testing::HeadlessEngine headless;
  GameObject& enemy = GameObject::Create("Spinner");
  enemy.SetActive(false);
  auto& spinner = enemy.AddComponent<Rotate>();
  auto& spinUp = enemy.AddComponent<Enemy_Rotate>();
  spinUp.rotateScript = spinner;
  spinUp.delay = 0;
  spinUp.startAngle = -20;
  enemy.SetActive(true);
  headless.Frames(120);
  const float reached = spinner.speedRotate;
  // 120 frames are 2 s, and 2 * 8 = 16, still far short of the default speed of 80.
  EXPECT_NEAR(reached, 16, 0.3f);
  enemy.SetActive(false);
  enemy.SetActive(true);
  // No frame has run since the comeback, so the angle must come from OnEnable itself and the spin
  // must match exactly.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, enemy.transform().eulerAngles().z), -20, 1e-3);
  EXPECT_FLOAT_EQ(spinner.speedRotate, reached);
}

}  // namespace
