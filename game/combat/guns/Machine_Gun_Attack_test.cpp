/*
 * Checks the gun's timing by running simulated seconds and reading which bullets were armed, when
 * and at which angles. MakeGun leaves the gun inactive, so a test can set its fields first;
 * activating it then runs OnEnable, which reads the schedule and starts delayShoot. As the barrels
 * are turned by different angles, a bullet's angle tells which barrel fired it. The two event
 * handlers log turn starts and ends as times to compare with the shots.
 */
#include "game/combat/guns/Machine_Gun_Attack.h"

#include <gtest/gtest.h>

#include "game/combat/guns/GunTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using namespace gun_testing;

// Opens the border test.
class MachineProbe : public Machine_Gun_Attack {
 public:
  using Machine_Gun_Attack::IsOutScreen;
};

class MachineGunTest : public GunTest {
 protected:
  // An inactive machine gun at `at` with `barrels` barrels; barrel i turned to 10 * i.
  MachineProbe& MakeGun(int barrels, engine::Vector2 at = {0, 0}) {
    auto& go = engine::GameObject::Create("MachineGun");
    // Inactive before the component is added, or OnEnable would run with the default fields.
    go.SetActive(false);
    go.transform().SetPosition({at.x, at.y, 0});
    auto& parent = engine::GameObject::Create("Barrels", &go.transform());
    for (int i = 0; i < barrels; ++i)
      engine::GameObject::Create("Barrel", &parent.transform())
          .transform()
          .SetEulerAngles({0, 0, 10.f * static_cast<float>(i)});
    auto& gun = go.AddComponent<MachineProbe>();
    gun.parentBarrels = &parent.transform();
    gun.isAttack = true;
    gun.idBlt = kShot;
    gun.bltSpeed = 3;
    gun.delayShoot = 0.2f;
    gun.eventStart = [this] { turnStarts.push_back(Now()); };
    gun.eventEnded = [this] { turnEnds.push_back(Now()); };
    return gun;
  }

  std::vector<double> turnStarts, turnEnds;
};

TEST_F(MachineGunTest, BorderGunShootsOnlyInsideTheBorder) {
  // At x 6 the gun lies beyond the right border of 5.4. The full second outlasts the 0.2 s delay,
  // so the border alone holds its fire.
  MachineProbe& gun = MakeGun(1, {6, 0});
  gun.gameObject().SetActive(true);
  run.Seconds(1);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  gun.transform().SetPosition({5, 0, 0});
  // The delay is long over, so the gun fires at once; the default shotRate of 0.5 leaves no time
  // for a second shot.
  run.Seconds(0.1f);
  EXPECT_EQ(RecordingBullet::armed.size(), 1u);
}

TEST_F(MachineGunTest, BottomBorderDropsToTheLowestVisibleLine) {
  struct Case {
    float halfHeight;
    float bottom;
  } const cases[] = {{12.42f, -15.24f}, {9.6f, -9.6f}};
  for (const Case& c : cases) {
    run.camera->SetOrthographicSize(c.halfHeight);
    MachineProbe& gun = MakeGun(1, {0, -12});
    // Called directly on the inactive gun, for its side effect on border[2].
    gun.IsOutScreen();
    EXPECT_NEAR(gun.border[2], c.bottom, 1e-4) << c.halfHeight;
  }
}

TEST_F(MachineGunTest, ReverseSweepDoesNotRepeatTheEndBarrels) {
  MachineProbe& gun = MakeGun(4);
  gun.bRate = 0.1f;
  gun.shotRate = 0.5f;
  gun.isReverse = true;
  gun.gameObject().SetActive(true);
  // Without step delays the shots fall at 0.2 to 0.5, at 1.0 and 1.1, and at 1.6 to 1.9 s.
  // Stopping at 2.2 s leaves slack for late steps and stays ahead of the next pass, due at 2.4 s.
  run.Seconds(0.2f + 0.4f + 0.5f + 0.2f + 0.5f + 0.4f);
  ExpectAngles(ArmedAngles(), {0, 10, 20, 30, 20, 10, 0, 10, 20, 30});
  ASSERT_EQ(RecordingBullet::armed.size(), 10u);
  const auto gapAfter = [](size_t i) { return RecordingBullet::armed[i + 1].time - RecordingBullet::armed[i].time; };
  EXPECT_NEAR(gapAfter(0), 0.1, 0.03);
  EXPECT_NEAR(gapAfter(3), 0.5, 0.03);  // end of the forward sweep
  EXPECT_NEAR(gapAfter(5), 0.5, 0.03);  // end of the backward sweep
}

TEST_F(MachineGunTest, SweepWithoutReverseAlwaysRunsForward) {
  MachineProbe& gun = MakeGun(3);
  gun.bRate = 0.1f;
  gun.shotRate = 0.3f;
  gun.gameObject().SetActive(true);
  run.Seconds(1.2f);  // two sweeps, each wait up to a physics step late
  ExpectAngles(ArmedAngles(), {0, 10, 20, 0, 10, 20});
}

TEST_F(MachineGunTest, TurnOfTwoVolleysEndsWithItsEventAndAPause) {
  MachineProbe& gun = MakeGun(2);
  gun.turnNumber = 2;
  gun.shotRate = 0.5f;
  gun.turnRate = 1;
  gun.fixedAngle = true;
  gun.gameObject().SetActive(true);
  // The volleys are due at 0.2 and 0.7 s, so both have left by 0.8 s.
  run.Seconds(0.2f + 0.5f + 0.1f);
  ASSERT_EQ(RecordingBullet::armed.size(), 4u);  // two volleys of two barrels
  ExpectAngles(ArmedAngles(), {-90, -90, -90, -90});
  ASSERT_EQ(turnStarts.size(), 1u);
  ASSERT_EQ(turnEnds.size(), 1u);
  // Bullet 2 is the first of the second volley: the turn ends in the same step as its last volley.
  EXPECT_NEAR(turnEnds[0] - RecordingBullet::armed[2].time, 0, 1e-6);
  // This reaches 1.65 s, just short of the pause's end at about 1.7 s; the next run passes it.
  run.Seconds(0.85f);
  EXPECT_EQ(RecordingBullet::armed.size(), 4u);  // turn pause
  run.Seconds(0.2f);
  EXPECT_EQ(RecordingBullet::armed.size(), 6u);
  EXPECT_EQ(turnStarts.size(), 2u);
}

TEST_F(MachineGunTest, ScheduleComesFromTheTableWithModeOneOnlyForTwoEntries) {
  MachineProbe& gun = MakeGun(1);
  gun.allGunDatas = {GunData{0, 0.5f, 2, 3, 0}, GunData{0.1f, 0.7f, 4, 5, 0}};
  Stage_Datas::ModeCurrent() = 1;
  gun.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(gun.bRate, 0.1f);
  EXPECT_FLOAT_EQ(gun.shotRate, 0.7f);
  EXPECT_FLOAT_EQ(gun.turnRate, 4);
  EXPECT_FLOAT_EQ(gun.turnNumber, 5);
  // The schedule is chosen in OnEnable, so the new mode takes effect only through another
  // activation.
  gun.gameObject().SetActive(false);
  Stage_Datas::ModeCurrent() = 2;
  gun.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(gun.shotRate, 0.5f);
}

TEST_F(MachineGunTest, HitsDamageThroughTheAdapterAndEndsGoToTheEvent) {
  MachineProbe& gun = MakeGun(1);
  gun.damage = 12;
  gun.targetLayer = kEnemyMask;
  int ended = 0;
  gun.eventBulletDestroyed = [&](engine::GameObject*, engine::Vector3) { ++ended; };
  DamageProbe& probe = MakeDamageable(run.Target({0, 1.5f}));
  gun.gameObject().SetActive(true);
  // At speed 3 the first bullet leaves at 0.2 s and needs at most 0.5 s for the 1.5 units. The
  // second leaves at about 0.7 s and cannot arrive by 0.9 s, hence a single hit.
  run.Seconds(0.9f);
  EXPECT_EQ(probe.hits, std::vector<float>{Enemy_Get_Datas::GetDamagePowered(12)});
  EXPECT_EQ(ended, 0);
  // Stops the automatic fire, so the bullet made by the direct call to Shooting stays the last one
  // stored in bulletObject.
  gun.isAttack = false;
  gun.Shooting();
  gun.bulletObject->GetComponent<RecordingBullet>()->Expire();
  EXPECT_EQ(ended, 1);
}

}  // namespace
