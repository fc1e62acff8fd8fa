// The ship's in-stage state: the power level taken from the start points on its first read,
// the one-hit shield taken once per run from the start items, the EMP lock over the firing
// flag, the effects shown with the super power and the lock, the super power-up's length by
// the item points, and the drone slots' cooldown.
#include "game/ship/core/Player_Ingame.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/records/items/Board_Items.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

// Builds a ship root with the state component and three hidden effects, so a test that finds an
// effect active knows the state component switched it on.
class PlayerIngameTest : public ::testing::Test {
 protected:
  PlayerIngameTest() {
    engine::GameObject& root = engine::GameObject::Create("Player");
    state = &root.AddComponent<Player_Ingame>();
    for (auto* effect : {&state->fxSupperPower, &state->empEffect, &state->invisibleShield}) {
      *effect = engine::GameObject::Create("Effect", &root.transform());
      (*effect)->SetActive(false);
    }
    // The level and the shield live outside the component, so creating a new one does not clear
    // them.
    Player_Ingame::ResetStaticVariables();
  }

  engine::testing::HeadlessEngine headless;
  Player_Ingame* state = nullptr;
};

TEST_F(PlayerIngameTest, TheLevelTakesTheStartPointsOnItsFirstReadAndAgainWhenUnset) {
  Tech_Datas::SetTechLabLevel(5);  // 2 start points
  EXPECT_EQ(state->Level(), 2);
  // The higher tech level would give 4 points, but the level already holds 2 and is no longer -1,
  // so the start points are not asked for again.
  Tech_Datas::SetTechLabLevel(8);  // 4 start points
  EXPECT_EQ(state->Level(), 2) << "kept once read";
  state->SetLevel(7);
  EXPECT_EQ(state->Level(), 7);
  state->SetLevel(-1);
  EXPECT_EQ(state->Level(), 4) << "-1 reads the start points again";
  state->SetLevel(9);
  Player_Ingame::ResetStaticVariables();
  EXPECT_EQ(state->Level(), 4);
}

TEST_F(PlayerIngameTest, TheOneHitShieldIsTakenFromTheStartItemsOncePerRun) {
  bool startItem = true;
  EXPECT_TRUE(Player_Ingame::HasOneHitShield(startItem));
  EXPECT_FALSE(startItem) << "the start item is used up";
  // The argument is false here, so a true result can come only from the run's record.
  startItem = false;
  EXPECT_TRUE(Player_Ingame::HasOneHitShield(startItem)) << "later reads keep what the run holds";
  Player_Ingame::BreakShieldOneHit();
  // The run has already had its first read, so a new item neither restores the broken shield nor
  // is used up. The same item is then taken after the reset below.
  startItem = true;
  EXPECT_FALSE(Player_Ingame::HasOneHitShield(startItem));
  EXPECT_TRUE(startItem) << "only the first read of a run takes the item";
  Player_Ingame::ResetStaticVariables();
  EXPECT_TRUE(Player_Ingame::HasOneHitShield(startItem)) << "a new run takes it again";
}

TEST_F(PlayerIngameTest, TheEmpLockStopsFiringAndTheEffectsFollowTheirStates) {
  state->SetAttacking(true);
  state->SetLockAll(true);
  EXPECT_FALSE(state->IsAttacking());
  EXPECT_TRUE(state->empEffect->activeSelf());
  state->SetPowerUp(true);
  EXPECT_TRUE(state->fxSupperPower->activeSelf());
  // Only the effects are hidden; both flags stay true, and OnReborn relies on them.
  state->OnDie();
  EXPECT_FALSE(state->empEffect->activeSelf());
  EXPECT_FALSE(state->fxSupperPower->activeSelf());
  state->OnReborn();
  EXPECT_TRUE(state->empEffect->activeSelf());
  EXPECT_TRUE(state->fxSupperPower->activeSelf());
  // The attack flag was set before the lock and never withdrawn, so releasing the lock is enough
  // to fire again.
  state->SetLockAll(false);
  EXPECT_TRUE(state->IsAttacking()) << "firing again after the lock";
  EXPECT_FALSE(state->empEffect->activeSelf());
  state->SetPowerUp(false);
  EXPECT_FALSE(state->fxSupperPower->activeSelf());
  state->ActiveInvisibleShield();
  EXPECT_TRUE(state->invisibleShield->activeSelf());
  state->DeactiveInvisibleShield();
  EXPECT_FALSE(state->invisibleShield->activeSelf());
}

TEST_F(PlayerIngameTest, TheSuperPowerUpLastsSixSecondsLengthenedByTheItemPoints) {
  // Expected lengths are 6 * (1 + percent / 100). One base point is 5 percent, so 6.3 seconds; two
  // length points are 9 percent, so 6.54. Nine length points stop at 12 percent, so 6.72. With
  // both stats at one point only the 8 percent of the length stat counts, so 6.48.
  const struct {
    const char* name;
    int basePoints, lengthPoints;
    float seconds;
  } cases[] = {
      {"no points", 0, 0, 6},
      {"the base stat", 1, 0, 6 * 1.05f},
      {"the base stat's one entry for any points", 3, 0, 6 * 1.05f},
      {"the length stat", 0, 2, 6 * 1.09f},
      {"the length stat beyond its table", 0, 9, 6 * 1.12f},
      {"only the length stat when both have points", 1, 1, 6 * 1.08f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both stats are written for each case, zeros included, so that points from the case before do
    // not carry over.
    Board_Items::SetStatPoints(2, 0, c.basePoints);
    Board_Items::SetStatPoints(2, 3, c.lengthPoints);
    EXPECT_FLOAT_EQ(state->timeSuperPowerUp(), c.seconds);
  }
}

TEST_F(PlayerIngameTest, ADroneSlotCoolsDownTwentySecondsOnlyWithADrone) {
  // Moves the clock on first, so the ready time checked below is the current time plus 20 and not
  // just 20.
  headless.Frames(60);
  Drone_Saved_Datas::SetDroneUsed(0, 0);
  EXPECT_FLOAT_EQ(state->GetDroneAbilityCooldown(0), 0) << "an empty slot";
  Drone_Saved_Datas::SetDroneUsed(1, 20001);
  EXPECT_FLOAT_EQ(state->GetDroneAbilityCooldown(1), 20);
  EXPECT_FLOAT_EQ(state->timeDroneAbilityReady[1], static_cast<float>(engine::Time::time()) + 20);
  EXPECT_FALSE(state->IsDroneAbilityReady(1));
  // Counted at 60 frames a second, 20 seconds are 1200 frames. The two extra frames carry the
  // clock past the ready time, because the comparison is strict and the exact moment is not yet
  // ready.
  headless.Frames(20 * 60 + 2);
  EXPECT_TRUE(state->IsDroneAbilityReady(1));
}

}  // namespace
