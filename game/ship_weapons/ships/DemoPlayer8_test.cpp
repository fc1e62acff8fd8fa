/*
 * Runs the self-flying weapon in a simulated scene and checks where it flies, what it hits and how
 * its saw changes. Freed builds the ship with the weapon switched off, fills in the masks, the saw
 * and three lightning lines, then enables it. The flight and damage tests place enemies or shields
 * first, let time pass and read positions or recorded hits.
 */
#include "game/ship_weapons/ships/DemoPlayer8.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/ship_weapons/shared/Saw_Physics.h"
#include "game/ship_weapons/ships/SawAndLightningLayouts.h"
#include "game/ship_weapons/ships/SawAndLightningTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class DemoPlayer8Test : public SawAndLightningTest {
 protected:
  static void SetUpTestSuite() { RegisterTestEffect(90003); }

  // The captive ship at `at`, freed: its demonstration weapon switched on.
  DemoPlayer8& Freed(engine::Vector2 at = {0, 0}) {
    auto& ship = engine::GameObject::Create("CaptiveShip");
    ship.transform().SetPosition({at.x, at.y, 0});
    DemoPlayer8& demo = ship.AddComponent<DemoPlayer8>();
    // OnEnable hooks the saw's contact callback, so the saw has to be added while the component is
    // off.
    demo.SetEnabled(false);
    demo.layerOnlyEnemy = kEnemyMask;
    demo.targetLayer = kEnemyMask;
    SawAndLightningLayouts::AddSaw(ship, demo.saw);
    demo.bolts.allLightningScript = Lines(ship, 3);
    demo.SetEnabled(true);
    return demo;
  }
};

TEST_F(DemoPlayer8Test, TheFreedShipFliesToHoldTwoAndAHalfFromTheNearestEnemyOnTheScreen) {
  Enemy({0, 9.5f});  // off the screen: never chased
  auto& enemy = Enemy({4, 6}, 1e9f);
  DemoPlayer8& demo = Freed();
  Seconds(4);
  const engine::Vector3 at = demo.transform().position();
  EXPECT_NEAR(StrikeTargets::PlanarDistance(at, enemy.transform().position()), DemoPlayer8::kStandOff, 0.1f);
}

TEST_F(DemoPlayer8Test, WithoutAnEnemyItDriftsBetweenRestPointsAboveTheMiddle) {
  Enemy({0, -9.5f});  // off the screen
  DemoPlayer8& demo = Freed({3, -4});
  for (int i = 0; i < 8; ++i) {
    Seconds(1);
    const engine::Vector3 at = demo.transform().position();
    // The ship starts at (3, -4), 5 from the origin, and has no reason to go farther out; 0.1 is
    // slack.
    EXPECT_LT(at.magnitude(), 5.1f) << "after " << i + 1 << " s";
  }
  const engine::Vector3 at = demo.transform().position();
  // Rest points lie at most 2 from the origin and not below it; each of the two bounds gets 0.05
  // of slack.
  EXPECT_LE(at.magnitude(), 2.05f);
  EXPECT_GE(at.y, -0.05f);
}

TEST_F(DemoPlayer8Test, FixedDamagesForTheSawAndTheBolts) {
  // With 1e9 health both enemies stay far above the 30% under which an execution could replace the
  // fixed damage.
  auto& touched = Enemy({0.8f, 0}, 1e9f);  // under the saw, and the first bolt's
  auto& second = Enemy({3, 3}, 1e9f);
  Freed();
  Seconds(0.5f);
  bool saw = false, bolt = false;
  for (float hit : touched.hits) {
    saw |= hit == DemoPlayer8::kSawDamage;
    bolt |= hit == DemoPlayer8::kBoltDamage;
  }
  EXPECT_TRUE(saw);
  EXPECT_TRUE(bolt);
  ASSERT_FALSE(second.hits.empty());
  // About 4.24 from the ship, within the bolts' 5.6, and locked second because it is the farther
  // one: 100 x 0.75 = 75.
  EXPECT_FLOAT_EQ(second.hits.back(), DemoPlayer8::kBoltDamage * 0.75f);
}

TEST_F(DemoPlayer8Test, AShieldOnTheFirstBoltsLineTakesTwentyAStep) {
  auto& shield = Shield({0, 2});
  auto& behind = Enemy({0, 4}, 1e9f);
  Freed();
  Seconds(0.5f);
  // The bolts' step ends at the shield, before the target behind it is struck.
  EXPECT_TRUE(behind.hits.empty());
  ASSERT_FALSE(shield.hits.empty());
  EXPECT_FLOAT_EQ(shield.hits.back(), DemoPlayer8::kShieldDamage);
}

TEST_F(DemoPlayer8Test, ThePlayersSuperPowerChangesTheSawsLookAndSizeButNotItsLayers) {
  DemoPlayer8& demo = Freed();
  EXPECT_FLOAT_EQ(demo.saw.size, 2.2f);
  EventDispatcherExtension::PostEvent(demo, EventID::OnSupperUpStart);
  EXPECT_FLOAT_EQ(demo.saw.size, 2.68f);
  EXPECT_EQ(demo.saw.sawPhysics->layerMask, demo.layerOnlyEnemy);
  EXPECT_EQ(demo.saw.sawRenderer->sprite().name, demo.saw.sawSprites[1]);
  EventDispatcherExtension::PostEvent(demo, EventID::OnSupperUpEnded);
  EXPECT_FLOAT_EQ(demo.saw.size, 2.2f);
  EXPECT_EQ(demo.saw.sawPhysics->layerMask, demo.layerOnlyEnemy);
}

}  // namespace
