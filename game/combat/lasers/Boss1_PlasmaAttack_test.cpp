/*
 * Runs a small boss built from bare nodes and a skeleton written in JSON, at 60 frames per second.
 * The fixture wires the turret while the boss is inactive; each test then sets the player and
 * activates the boss, in that order, because Start reads the player once. One test follows the
 * attack from animation to damage, the other the aim before and after the first attack.
 */
#include "game/combat/lasers/Boss1_PlasmaAttack.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/lasers/LaserTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using namespace laser_testing;
using Astrapod::Boss1_PlasmaAttack;

constexpr int kPlasmaBullet = 80038;

// "Attack4" lasts 1 s and raises "Banplasma" half way.
constexpr const char* kBossSkeleton = R"({
  "bones": [{"name": "root"}],
  "animations": {"Attack4": {"duration": 1, "events": [{"time": 0.5, "name": "Banplasma"}]}}
})";

class Boss1PlasmaAttackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bullet_testing::RegisterTestBullet<Bullet_Linearly>(kPlasmaBullet); }

  Boss1PlasmaAttackTest() {
    auto& skeleton = boss.AddComponent<engine::anim::SkeletonAnimation>();
    skeleton.SetSkeletonData(
        std::make_shared<const engine::anim::SkeletonData>(engine::anim::ParseSkeletonData("Boss1", kBossSkeleton)));
    // One unit off the pivot, the muzzle swings round with the part, so the bullet's start depends
    // on the aim.
    muzzle.transform().SetLocalPosition({1, 0, 0});
    // Differs from offsetAngle's 5 below, so the two corrections can be told apart in the results.
    offset.transform().SetEulerAngles({0, 0, 10});
    boss.SetActive(false);
    turret = &boss.AddComponent<Boss1_PlasmaAttack>();
    turret->skeletonAnimation = &skeleton;
    turret->chargeEffect = &charge;
    turret->parentRotate = &part.transform();
    turret->parentOffset = &offset.transform();
    turret->barrel = &barrel.transform();
    turret->targetLayer = kTargetMask;
    turret->defaultAngle = 30;
    turret->offsetAngle = 5;
    turret->lerpAngle = 6;  // a tenth of the way per frame
  }

  // The added half keeps a product just below a whole number from losing a frame: 1.9 s gives 114
  // frames.
  void Seconds(float s) { run.Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Members are built in this order, so the run exists before the objects, and the boss before the
  // nodes parented to it.
  bullet_testing::BulletRun run;
  engine::GameObject& ship = Target("Ship", {0, -6});
  engine::GameObject& boss = engine::GameObject::Create("Boss1");
  engine::GameObject& part = engine::GameObject::Create("Mount", &boss.transform());
  engine::GameObject& barrel = engine::GameObject::Create("Barrel", &part.transform());
  engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &barrel.transform());
  engine::GameObject& offset = engine::GameObject::Create("Offset");
  engine::GameObject& charge = engine::GameObject::Create("Charge", &boss.transform());
  Boss1_PlasmaAttack* turret = nullptr;
};

TEST_F(Boss1PlasmaAttackTest, AttacksAfterTheDelayThenEveryRateAndShootsAtEachBanplasma) {
  GP_Datas::Instance().player = &ship.transform();
  // At 1000 the blend factor per frame is about 16.7, which LerpAngle clamps to 1.
  turret->lerpAngle = 1000;  // aims at once
  boss.SetActive(true);
  const auto& state = turret->skeletonAnimation->state();
  struct Moment {
    float at;
    float attackTime;  // seconds into the last "Attack4"; -1 before the first
    float damage;      // the plasma bullet flies down from (0, -1) and hits the ship at (0, -6)
  };
  // Attacks start at 2 and 8 s and raise their event half a second later. At speed 20 the bullet
  // needs 0.25 s for the 5 units, so the damage is in by 2.75 and 8.75 s. The damage adds up over
  // the run, hence 1000 at the end.
  const Moment moments[] = {{1.9f, -1, 0}, {2.2f, 0.2f, 0}, {3, 1, 500}, {8.3f, 0.3f, 500}, {9, 1, 1000}};
  float now = 0;
  for (const Moment& m : moments) {
    Seconds(m.at - now);
    now = m.at;
    const auto attack = state.GetCurrent(Boss1_PlasmaAttack::kAttackTrack);
    EXPECT_NEAR(attack ? attack->trackTime : -1, m.attackTime, 0.05f) << "at " << m.at;
    EXPECT_NEAR(Meter(ship).taken, Enemy_Get_Datas::GetDamagePowered(m.damage), 1e-3f) << "at " << m.at;
  }
  EXPECT_FALSE(charge.activeSelf());  // hidden at the first shot, never shown again

  Seconds(5);
  // The track has to hold the attack here, or the empty name after disabling would prove nothing.
  ASSERT_EQ(state.CurrentName(Boss1_PlasmaAttack::kAttackTrack), "Attack4");
  turret->SetEnabled(false);
  EXPECT_EQ(state.CurrentName(Boss1_PlasmaAttack::kAttackTrack), "");
}

TEST_F(Boss1PlasmaAttackTest, TurnsTowardTheDefaultAngleUntilTheFirstAttackThenTowardTheShip) {
  // The barrel sits at the origin, so this place lies at 45 degrees from it.
  ship.transform().SetPosition({3, 3});
  GP_Datas::Instance().player = &ship.transform();
  boss.SetActive(true);
  run.Frames(1);
  EXPECT_NEAR(turret->rotation.z, 3, 1e-3);  // a tenth of the way to 30
  // That makes 109 frames, still before the delay of 2 s. The remaining difference shrinks to 0.9
  // of itself per frame, from 30 to about 0.0003.
  Seconds(1.8f);
  EXPECT_NEAR(turret->rotation.z, 30, 1e-2);
  EXPECT_NEAR(part.transform().eulerAngles().z, 20, 1e-2);  // less the offset node's 10
  Seconds(2);
  EXPECT_NEAR(turret->angle, 50, 1e-3);  // 45 toward the ship, plus the offset angle
  EXPECT_NEAR(turret->rotation.z, 50, 1e-2);
  EXPECT_NEAR(part.transform().eulerAngles().z, 40, 1e-2);
}

}  // namespace
