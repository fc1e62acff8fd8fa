/*
 * Takes ship ids 10001 to 10022 in turn through normal fire, a level-up and a super power-up: the
 * weapon must kill one enemy, then strike a second at full super damage. The suite setup registers
 * bullets, ship layouts and a shockwave template once, before any test builds a ship through
 * ShipWeaponFactory. A second test checks the wave that follows an invisibility at rank 6. The
 * loop switches its ship and enemies off before the next id, so that one turn does not disturb
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

// The saw ships hurt only what their saw touches: their enemies come close.
float EnemyHeight(int id) { return id == 10006 || id == 10008 ? 1.f : 3.f; }

class ShipWeaponsTest : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({80001, 80002, 80003, 88004, 80007, 80008, 80009, 88001, 88039, 88040,
                         88037, 88016, 88046, 88047, 88048, 88030, 88031, 88029, 88018, 88019,
                         88017, 80010, 88045, 88044, 80104, 80105, 88012, 88013, 88014, 88020});
    RegisterShipBullets({88015, 88022, 88023, 88026, 88028, 88032, 88033, 88034, 88035, 88041, 88042, 88043});
    RegisterShipBullets({80011, 80131, 80132, 80133, 88008});
    ShipWeaponLayouts::RegisterAll();
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Shockwave", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = Energy_Shockwave::kPoolId;
      root.AddComponent<Sub_Object>();
      root.AddComponent<Energy_Shockwave>();  // 64000 until its user sets it
    });
  }
  // An enemy on the stage's enemy hit-box layer, which the ship layouts aim at.
  combat_testing::RecordingTarget& StageEnemy(engine::Vector2 at, float health) {
    auto& enemy = Enemy(at, health);
    enemy.gameObject().SetLayer(PhysicsLayers::enemyHitBoxes);
    return enemy;
  }
};

TEST_F(ShipWeaponsTest, EachShipFiresKillsLevelsUpAndPowersUpWithItsOwnWeapon) {
  for (int id = 10001; id <= 10022; ++id) {
    SCOPED_TRACE(id);
    // The ASSERT macros return from the whole test, so an id without a factory entry also keeps
    // the later ids from running.
    ASSERT_TRUE(ShipWeaponFactory::Has(id));
    Player_Ingame::ResetStaticVariables();  // the power level is the run's
    auto& root = engine::GameObject::Create("Ship");
    Player_Ingame& state = root.AddComponent<Player_Ingame>();
    state.superDuration = 6;
    auto& body = engine::GameObject::Create("Body", &root.transform());
    body.SetActive(false);
    Player_Attack* weapon = ShipWeaponFactory::AttachTo(body, id);
    ASSERT_NE(weapon, nullptr);
    body.SetActive(true);
    state.currentPlayer = *weapon;

    // Three seconds of normal fire have to use up a health of 2000.
    auto& enemy = StageEnemy({0, EnemyHeight(id)}, 2000);
    weapon->StartAttack(false);
    Seconds(3);
    EXPECT_LE(enemy.health, 0) << "the enemy survived";
    enemy.gameObject().SetActive(false);  // a killed enemy leaves the field

    weapon->LevelUp();
    EXPECT_EQ(state.Level(), 1);
    enemy.gameObject().SetActive(false);  // a dead enemy's hit box would still stop bullets
    // This enemy has a billion health instead of 2000, since the check below reads the size of its
    // hits and not its death.
    auto& second = StageEnemy({0.3f, EnemyHeight(id)}, 1e9f);
    weapon->SuperPowerUp();
    EXPECT_TRUE(state.isSupperPower);
    Seconds(1);
    // On an empty list max_element returns end(), which must not be dereferenced, so the test has
    // to stop here first.
    ASSERT_FALSE(second.hits.empty());
    // The strongest blow is a super one (a splash may follow it).
    EXPECT_GE(*std::max_element(second.hits.begin(), second.hits.end()), weapon->GetWingCannonMaxPowerDamage());
    root.SetActive(false);
    second.gameObject().SetActive(false);
  }
}

TEST_F(ShipWeaponsTest, TheClearingShockwaveAfterATopRankInvisibilityOnlySweepsBullets) {
  auto& root = engine::GameObject::Create("Ship");
  root.AddComponent<Player_Ingame>();
  auto& body = engine::GameObject::Create("Body", &root.transform());
  Player_Attack* weapon = ShipWeaponFactory::AttachTo(body, 10001);
  ASSERT_NE(weapon, nullptr);
  weapon->rank = 6;
  ASSERT_TRUE(weapon->SetInvisible());
  Seconds(2.2f);
  std::vector<Energy_Shockwave*> waves = run.world.FindObjectsOfType<Energy_Shockwave>();
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_TRUE(waves[0]->gameObject().activeInHierarchy());
  // The template's wave starts at 64000, so 0 shows that the value was set for this use.
  EXPECT_EQ(waves[0]->damageClear, 0);
}

}  // namespace
