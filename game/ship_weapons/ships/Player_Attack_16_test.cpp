/*
 * Checks the two-stage gun and the field from the outside: what was armed, what the targets
 * recorded, and which field is active. `RecordingBullet` notes every shot with its id, angle,
 * speed, lifetime and start, so the order of the second stages can be read back. The later tests
 * drop a field and look at its duration, its effect on enemies and bullets, and the boosted hit,
 * in one case by calling the field's callback directly.
 */
#include "game/ship_weapons/ships/Player_Attack_16.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/bullets/Bullet_Transforms.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship_weapons/ships/Player16TransformField.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

constexpr int kEnemyBullet = 80981;
constexpr engine::LayerMask kStageEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);

class Ship16Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() {
    RegisterShipBullets({88041});
    // The second stages carry their two looks, on the ship bullets' layer the field tests.
    for (int id : {Player_Attack_16::kStageTwoNormal, Player_Attack_16::kStageTwoAlternate})
      RegisterTestBullet<RecordingBullet>(id, [](RecordingBullet& b) {
        b.gameObject().SetLayer(PhysicsLayers::shipBullets);
        auto& looks = b.gameObject().AddComponent<Bullet_Transforms>();
        looks.mainObjects = {&engine::GameObject::Create("Normal", &b.transform()),
                             &engine::GameObject::Create("Boosted", &b.transform())};
      });
    RegisterTestBullet<RecordingBullet>(
        kEnemyBullet, [](RecordingBullet& b) { b.gameObject().SetLayer(PhysicsLayers::enemyBullets); });
    RegisterTestEffect(91015);
    ShipWeaponLayouts::RegisterAll();  // the field's template
  }
  Player_Attack_16& Ship16(int rank = 2) {
    Player_Attack_16& weapon =
        MakeWeapon<Player_Attack_16>(10016, [](Player_Attack_16& w) { w.targetLayer = kStageEnemies; });
    weapon.rank = rank;
    return weapon;
  }
  // The weapon built by `Ship16` targets only the enemy hit box layer, so a plain `Enemy` has to
  // be moved onto it.
  combat_testing::RecordingTarget& StageEnemy(engine::Vector2 at) {
    auto& enemy = Enemy(at);
    enemy.gameObject().SetLayer(PhysicsLayers::enemyHitBoxes);
    return enemy;
  }
  // Counts everything that is not a launcher, so it fits only tests in which no enemy bullet is
  // armed.
  std::vector<int> StageTwoIds() {
    std::vector<int> ids;
    for (const Armed& a : RecordingBullet::armed)
      if (a.id != 88041) ids.push_back(a.id);
    return ids;
  }
  Player16TransformField* FieldOut() {
    for (auto* field : run.world.FindObjectsOfType<Player16TransformField>())
      if (field->gameObject().activeSelf()) return field;
    return nullptr;
  }
};

TEST_F(Ship16Test, FanRateAndSpeedByLevel) {
  Player_Attack_16& weapon = Ship16();
  struct Case {
    int level;
    float fan, rate, speed;
  } const cases[] = {{0, 30, 0.1f, 19}, {3, 30, 0.07f, 19.6f}, {4, 30, 0.06f, 19.8f}, {10, 36, 0.06f, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.numberNormal, 1);
    EXPECT_FLOAT_EQ(weapon.angleDelta, c.fan);
    EXPECT_NEAR(weapon.shotRate, c.rate, 1e-6);
    EXPECT_NEAR(weapon.btlSpeed, c.speed, 1e-5);
  }
}

TEST_F(Ship16Test, EachLauncherEndStartsASecondStageAlongItsHeadingInTurnAndAllAlternateInSuperPower) {
  Player_Attack_16& weapon = Ship16();
  weapon.StartAttack(false);
  Seconds(1.5f);
  std::vector<int> ids = StageTwoIds();
  ASSERT_GE(ids.size(), 4u);
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i % 2 == 0 ? 88042 : 88043) << i;
  for (const Armed& a : RecordingBullet::armed) {
    if (a.id == 88041) {
      // `remainder` folds the angle into -180 to 180, so a heading stored as 350 is judged as -10
      // and not as far outside the fan.
      EXPECT_LE(std::abs(std::remainder(a.angle, 360.f)), 30.f + 1e-3f);
      EXPECT_FLOAT_EQ(a.speed, 4);
      EXPECT_GE(a.lifetime, 0.35f);
      EXPECT_LE(a.lifetime, 0.6f);
    } else {
      EXPECT_FLOAT_EQ(a.speed, weapon.btlSpeed);
      // A launcher starts 0.5 ahead and flies at least 4 x 0.35 = 1.4; even at 30 degrees that
      // adds about 1.2 to y.
      EXPECT_GT(a.position.y, 0.5f);  // where its launcher ended, ahead of the ship
    }
  }
  // Earlier ids must go, or the check below would meet 88042. Launchers still in flight do no
  // harm, since their bullet is chosen when they end.
  RecordingBullet::armed.clear();
  weapon.SuperPowerUp();
  Seconds(1);
  ids = StageTwoIds();
  ASSERT_FALSE(ids.empty());
  EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id == 88043; }));
}

TEST_F(Ship16Test, AFieldLastsAndScalesByRankAndStopHidesIt) {
  struct Case {
    int rank;
    float seconds, scale;
  } const cases[] = {{2, 4.8f, 1}, {3, 5.52f, 1.2f}, {4, 6, 1.35f}, {6, 6, 1.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Player_Attack_16& weapon = Ship16(c.rank);
    weapon.maincannonActived = true;
    weapon.StartAttack(true);
    run.Frames(1);
    Player16TransformField* field = FieldOut();
    ASSERT_NE(field, nullptr);
    EXPECT_NEAR(field->timeToHide - Now(), c.seconds, 0.02f);
    EXPECT_FLOAT_EQ(field->parentScale->localScale().x, c.scale);
    weapon.StopAttack();
    EXPECT_EQ(FieldOut(), nullptr);
    EXPECT_TRUE(weapon.listZones.empty());
    // The next case builds another weapon, and this one must not drop fields beside it.
    weapon.gameObject().SetActive(false);
  }
  Player_Attack_16& weapon = Ship16();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  Seconds(5);
  EXPECT_EQ(FieldOut(), nullptr);  // hid by itself after 4.8 s
}

TEST_F(Ship16Test, TheOutlineBurnsEnemiesRemovesTheirBulletsAndBoostsTheShipsOwn) {
  Player_Attack_16& weapon = Ship16();  // the field's outline runs from (-2.4, 1) over (0, 2.8) to (2.4, 1)
  weapon.maincannonActived = true;
  auto& onOutline = StageEnemy({-1.8f, 1.7f});
  auto& wall = run.Target({0, 7}, {10, 1});  // across every heading of the fan
  wall.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& above = wall.AddComponent<combat_testing::RecordingTarget>(1e9f);
  wall.AddComponent<Obj_Collider>().rootTransform = &wall.transform();
  Calls calls;
  // Starts above the outline and heads down, so it has to cross it.
  auto& enemyShot = run.Fire<RecordingBullet>(kEnemyBullet, {1.8f, 3}, 180, 3, 5, calls);
  weapon.StartAttack(true);
  run.Frames(1);
  // Moving the ship back makes the second stages start below the outline: a launcher gets at most
  // 0.5 + 4 x 0.6 = 2.9 ahead, to about y -0.1, while the outline's lowest points are at y 1.
  weapon.transform().parent()->SetPosition({0, -3, 0});  // the field stays; the fire now crosses it
  Seconds(2);
  EXPECT_FALSE(enemyShot.gameObject().activeSelf());
  // Only hits of exactly 100 count as burns, since bullets may strike this enemy as well.
  const int burns = static_cast<int>(std::count(onOutline.hits.begin(), onOutline.hits.end(), 100.f));
  EXPECT_GE(burns, 115);  // once a frame

  const float wing = weapon.GetWingCannonDamage();
  bool boosted = false, blast = false;
  for (float hit : above.hits) {
    // 3.6 is the boost of 1.8 on a doubled hit, so either value proves the boost. The blast of 0.5
    // is a separate hit.
    boosted |= std::abs(hit - 1.8f * wing) < 1e-2f || std::abs(hit - 3.6f * wing) < 1e-2f;
    blast |= std::abs(hit - 0.5f * wing) < 1e-2f;
  }
  EXPECT_TRUE(boosted);
  EXPECT_TRUE(blast);
}

TEST_F(Ship16Test, ABoostedHitScalesAnExecutionToo) {
  PlayerPreferences::SetInt("PlayerStatLevel2", 10);  // a 10 % chance to execute
  Player_Attack_16& weapon = Ship16();
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  run.Frames(1);
  Player16TransformField* field = FieldOut();
  ASSERT_NE(field, nullptr);
  auto& weak = engine::GameObject::Create("Weak");
  weak.AddComponent<ObjectPool>().id = 30001;
  auto& probe = weak.AddComponent<combat_testing::DamageProbe>(1000.f);
  // With 290 of 1000 left, the boosted execution must show up as 1.8 x 710 = 1278, and a bare 710
  // would mean that the boost was skipped.
  probe.health = 290;  // below 30 %: an execution deals the 710 it has lost
  weak.AddComponent<Obj_Collider>().rootTransform = &weak.transform();
  // At a chance of 10 %, 200 hits without a single execution are practically impossible (0.9 to
  // the power of 200). The blast point at y 20 lies far beyond the blast radius of 2.5, so the
  // probe records only the direct hits.
  for (int hit = 0; hit < 200; ++hit) field->onBoostedCollided(&weak, {0, 20, 0});
  EXPECT_GT(std::count(probe.hits.begin(), probe.hits.end(), 1.8f * 710), 0);
  EXPECT_EQ(std::count(probe.hits.begin(), probe.hits.end(), 710.f), 0);
}

}  // namespace
