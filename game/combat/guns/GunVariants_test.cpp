/*
 * Checks the ring, random-angle and random-start guns and the turret seat by running them in a
 * headless world. MakeGun builds an inactive gun, the case sets what is special to its kind, and
 * activation starts the schedule. The shots are then read back from the static list
 * RecordingBullet::armed, while the turret case follows the handle in GetGunChild through
 * enabling, death and enabling again.
 */
#include <gtest/gtest.h>

#include "game/combat/guns/GetGunChild.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/combat/guns/Gun_Circle_Attack.h"
#include "game/combat/guns/Gun_RandomAngle_Attack.h"
#include "game/combat/guns/Gun_RndTime_Attack.h"

namespace {

using namespace gun_testing;

constexpr int kTurret = 80984;

// A turret enemy that dies when told.
class TurretProbe : public Sub_Object, public IAlive {
 public:
  DieCallback onDie;
  bool IsAlive() override { return true; }
  void SetDieCallback(DieCallback callback) override { onDie = std::move(callback); }
  // Reports the death before going back to the pool, so the listener runs while the turret is
  // still in use.
  void Die() {
    if (onDie) onDie(gameObject());
    PoolingManager::PoolObject(&gameObject());
  }
};

class GunVariantsTest : public GunTest {
 protected:
  // A static function hides the base's instead of overriding it, so the gun bullets have to be
  // registered by an explicit call.
  static void SetUpTestSuite() {
    GunTest::SetUpTestSuite();
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Turret", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = kTurret;
      root.AddComponent<TurretProbe>();
    });
  }

  // An inactive gun of kind G with barrels at the given z angles.
  template <class G>
  G& MakeGun(std::vector<float> barrelAngles, GunData data) {
    auto& go = engine::GameObject::Create("Gun");
    // Kept inactive until the case has set its fields, because enabling is when a gun reads its
    // schedule.
    go.SetActive(false);
    auto& barrels = engine::GameObject::Create("Barrels", &go.transform());
    for (float angle : barrelAngles)
      engine::GameObject::Create("Barrel", &barrels.transform()).transform().SetEulerAngles({0, 0, angle});
    auto& gun = go.AddComponent<G>();
    gun.parentBarrels = &barrels.transform();
    gun.allGunDatas = {data};
    gun.gunType = GunType::Auto;
    gun.bltId = kShot;
    gun.timeStart = 0;
    return gun;
  }
};

TEST_F(GunVariantsTest, RingStepsAreWholeDegreesOfAFullTurn) {
  // The step drops the fraction: 360 / 7 is 51.4 and gives 51. A ring of no bullets is expected to
  // give 0.
  struct Case {
    int number;
    float step;
  } const cases[] = {{10, 36}, {7, 51}, {1, 360}, {0, 0}};
  for (const Case& c : cases) {
    auto& go = engine::GameObject::Create("Ring");
    go.SetActive(false);
    auto& gun = go.AddComponent<Gun_Circle_Attack>();
    gun.number = c.number;
    go.SetActive(true);
    EXPECT_FLOAT_EQ(gun.stepAngle, c.step) << c.number;
  }
}

TEST_F(GunVariantsTest, RingMagazineLaysOutAFullRingFromTheFirstBarrel) {
  // Four bullets at once, starting at 15 and 90 degrees apart. The barrels' own 77 and 10 must not
  // show in the angles, and the 5 s reload keeps a second ring out of the three frames.
  auto& gun = MakeGun<Gun_Circle_Attack>({77, 10}, GunData{0, 5, 5, 0, 4});
  gun.number = 4;
  gun.startAngle = 15;
  gun.gameObject().SetActive(true);
  run.Frames(3);
  ExpectAngles(ArmedAngles(), {15, 105, 195, 285});
}

TEST_F(GunVariantsTest, RandomAngleGunTakesTheBarrelsOwnIdAndSpreadsWithinItsRange) {
  struct Case {
    std::vector<int> ids;
    // With no ids listed, both barrels fall back to bltId.
    std::vector<int> expected;  // per barrel
  } const cases[] = {{{kShot, kShotB}, {kShot, kShotB}}, {{}, {kShot, kShot}}};
  for (const Case& c : cases) {
    RecordingBullet::armed.clear();
    auto& gun = MakeGun<Gun_RandomAngle_Attack>({0, 90}, GunData{0, 0.1f, 0.1f, 0, 0});
    gun.listBltIds = c.ids;
    gun.leftAngle = -10;
    gun.rightAngle = 20;
    gun.gameObject().SetActive(true);
    run.Seconds(2);
    ASSERT_GE(RecordingBullet::armed.size(), 20u);
    for (size_t i = 0; i < RecordingBullet::armed.size(); ++i) {
      const Armed& a = RecordingBullet::armed[i];
      // A magazine fires barrel 0 and then barrel 1 in one step, so even records belong to the
      // first barrel and odd ones to the second.
      EXPECT_EQ(a.id, c.expected[i % 2]);
      const float spread = a.angle - (i % 2 == 0 ? 0.f : 90.f);
      EXPECT_GE(spread, -10.f - 1e-3f);
      EXPECT_LE(spread, 20.f + 1e-3f);
    }
    // The gun must be gone before the next case, or its shots would mix into that case's record.
    engine::Destroy(&gun.gameObject());
    run.Frames(1);
  }
}

TEST_F(GunVariantsTest, RandomStartGunWaitsARandomDelayAtEachEnabling) {
  auto& gun = MakeGun<Gun_RndTime_Attack>({0}, GunData{0, 5, 5, 0, 0});
  // Equal bounds make the random delay a known one: nothing by 0.45 s, one shot by 0.55 s.
  gun.timeRndMin = 0.5f;
  gun.timeRndMax = 0.5f;
  gun.gameObject().SetActive(true);
  run.Seconds(0.45f);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  run.Seconds(0.1f);
  EXPECT_EQ(RecordingBullet::armed.size(), 1u);
  gun.gameObject().SetActive(false);
  // The new delay of 1 s counts from the second enabling. The 5 s reload left by the first shot
  // must not hold the gun back.
  gun.timeRndMin = gun.timeRndMax = 1;
  gun.gameObject().SetActive(true);
  run.Seconds(0.9f);
  EXPECT_EQ(RecordingBullet::armed.size(), 1u);
  run.Seconds(0.15f);
  EXPECT_EQ(RecordingBullet::armed.size(), 2u);
}

TEST_F(GunVariantsTest, TurretIsSeatedOnceAndReturnsAfterItDied) {
  auto& enemy = engine::GameObject::Create("Enemy");
  enemy.SetActive(false);
  auto& seat = engine::GameObject::Create("Seat", &enemy.transform());
  seat.transform().SetPosition({1, 2, 0});
  auto& child = enemy.AddComponent<GetGunChild>();
  // Set while the enemy is inactive, since OnEnable uses the seat and the id at once.
  child.point = &seat.transform();
  child.idChild = kTurret;
  enemy.SetActive(true);
  ASSERT_NE(child.gun, nullptr);
  engine::GameObject* first = child.gun.get();
  EXPECT_EQ(first->transform().parent(), &seat.transform());
  EXPECT_FLOAT_EQ(first->transform().position().x, 1);
  EXPECT_TRUE(first->activeInHierarchy());

  enemy.SetActive(false);
  enemy.SetActive(true);
  EXPECT_EQ(child.gun.get(), first);  // alive: no second turret

  first->GetComponent<TurretProbe>()->Die();
  EXPECT_EQ(child.gun, nullptr);
  // Death alone brings no new turret; the next enabling does.
  enemy.SetActive(false);
  enemy.SetActive(true);
  ASSERT_NE(child.gun, nullptr);
  EXPECT_TRUE(child.gun->activeInHierarchy());
}

}  // namespace
