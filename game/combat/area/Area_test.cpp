// The area helpers: the attack gate, rings, the side bomb, flames, the laser area and the
// path follower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/AreaTesting_test.h"
#include "game/combat/area/AutoHideCollider2D.h"
#include "game/combat/area/Circle_ScaleOut.h"
#include "game/combat/area/Circle_Scaler.h"
#include "game/combat/area/Collider_Bomb.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/area/Flamer_Attack.h"
#include "game/combat/area/Laser_Physics.h"
#include "game/combat/area/MoveToPath.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using namespace area_testing;
// A mask with bit 8 set, while SetLayer takes the plain layer number 8.
constexpr engine::LayerMask kEnemyMask = 1u << kEnemyLayer;
constexpr int kFragment = 80979;

// A fragment that records the angles it was fired at.
class FragmentProbe : public Sub_Object, public IBullet {
 public:
  // Static because the bomb spawns the fragments itself and the test holds no reference to them;
  // SetUp empties it so that no angles carry over between tests.
  static inline std::vector<float> angles;
  void SetBullet(BulletForceType, engine::Ref<engine::Transform>, engine::LayerMask, float, float, float startAngle,
                 BulletCallback, BulletCallback, bool) override {
    angles.push_back(startAngle);
  }
  void Revoke() override {}
  BulletForceType GetBulletForce() const override { return BulletForceType::Enemy; }
  void SetStaticBullet() override {}
};

class AreaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Fragment", [](engine::GameObject& root) {
      // The same id is given to the bomb as idFragment, which is how its shots come to be these
      // probes.
      root.AddComponent<ObjectPool>().id = kFragment;
      root.AddComponent<FragmentProbe>();
    });
  }
  void SetUp() override { FragmentProbe::angles.clear(); }

  // Builds the ring inactive so that OnEnable, which reads the start scale, runs after the fields
  // are set. Damage and angles keep their defaults here, so a test that changes them has to enable
  // the ring again.
  template <class Ring>
  Ring& MakeRing(float startScale, float endScale, float speedScale) {
    auto& go = engine::GameObject::Create("Ring");
    go.SetActive(false);
    go.AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
    auto& ring = go.AddComponent<Ring>();
    ring.startScale = startScale;
    ring.endScale = endScale;
    ring.speedScale = speedScale;
    ring.layerMask = kEnemyMask;
    go.SetActive(true);
    return ring;
  }

  bullet_testing::BulletRun run;
};

TEST_F(AreaTest, TheGateKeepsAnEnemyHarmlessUntilItsAreaTouchesTheCameraArea) {
  HitEnemy& enemy = MakeEnemy({0, 14});
  auto& area = engine::GameObject::Create("ScreenTest", &enemy.transform());
  // Kept inactive until parent is set, because Awake looks up the gate on parent.
  area.SetActive(false);
  area.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  area.AddComponent<AutoHideCollider2D>().parent = &enemy.gameObject();
  area.SetActive(true);
  auto& screen = run.camera->gameObject().AddComponent<engine::BoxCollider2D>();
  // The box reaches 9.6 up from its centre, so the enemy's area misses it at y 14 and overlaps it
  // at y 9.
  screen.SetSize({10.8f, 19.2f});
  screen.SetIsTrigger(true);

  run.Frames(5);
  EXPECT_FALSE(enemy.canAttack);  // off screen
  enemy.transform().SetPosition({0, 9, GameLayer::layerEnemy});
  run.Frames(5);
  EXPECT_TRUE(enemy.canAttack);
  enemy.transform().SetPosition({0, 14, GameLayer::layerEnemy});
  run.Frames(5);
  EXPECT_TRUE(enemy.canAttack);  // nothing turns it off again in a life
  // OnEnable closes the gate at once, so the check below needs no frame in between.
  area.SetActive(false);
  area.SetActive(true);
  EXPECT_FALSE(enemy.canAttack);
}

TEST_F(AreaTest, ASteadyRingReportsItsEndOnceItReachesItsEndScale) {
  struct Case {
    float start, end;
    int framesToEnd;  // at 60 frames a second
  };
  // A ring from 20 to 20 has arrived before its first LateUpdate and ends in frame 1. From 1 to 2
  // at speed 2, a frame adds 2/60, so 30 frames reach the end scale and the 31st reports it.
  for (Case c : {Case{20, 20, 1}, Case{1, 2, 31}}) {
    auto& ring = MakeRing<Circle_Scaler>(c.start, c.end, 2);
    int ended = 0;
    ring.endedEvent = [&ended](engine::GameObject&) { ++ended; };
    run.Frames(c.framesToEnd - 1);
    EXPECT_EQ(ended, 0) << c.start;
    EXPECT_TRUE(ring.gameObject().activeSelf());
    run.Frames(2);  // the frame after it arrives (a frame's rounding either way)
    EXPECT_EQ(ended, 1) << c.start;
    EXPECT_FALSE(ring.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ring.transform().localScale().x, c.end);
  }
}

TEST_F(AreaTest, ASlowingRingLosesSpeedFastThenSlowlyThenKeepsIt) {
  // The end scale is out of reach: 43 frames at no more than 20 a second add less than 15, so the
  // ring is not pooled during the test.
  auto& ring = MakeRing<Circle_ScaleOut>(1, 500, 20);
  // Eight cuts of 0.6 leave 15.2, still above 15, so the ninth is as large.
  run.Frames(9);  // 20 -> 14.6 after nine frames above 15
  EXPECT_NEAR(ring.speed, 14.6f, 1e-3f);
  run.Frames(24);  // 0.2 a frame while above 10: about 23 frames to 10
  const float reached = ring.speed;
  // From 14.6, 23 cuts of 0.2 lead to 10. Float rounding can leave the speed a hair above 10 and
  // allow one more cut to about 9.8, hence the two bounds.
  EXPECT_LE(reached, 10.f);
  EXPECT_GT(reached, 9.7f);
  run.Frames(10);
  EXPECT_EQ(ring.speed, reached);
  EXPECT_GT(ring.transform().localScale().x, 1);
  EXPECT_EQ(ring.transform().localScale().z, 1);
}

TEST_F(AreaTest, ARingDamagesWhatItTouchesEveryPhysicsStepAndItsStartAngleIsDrawnInRange) {
  HitEnemy& enemy = MakeEnemy({0, 0});
  // Growing by 0.001 a second holds the ring near scale 1, so it touches the enemy throughout.
  auto& ring = MakeRing<Circle_Scaler>(1, 1000, 0.001f);
  ring.damage = 30;
  ring.minAngle = ring.maxAngle = 45;
  // The ring was enabled before damage and angles were set. OnEnable is where both are taken up,
  // so it has to run again.
  ring.gameObject().SetActive(false);
  ring.gameObject().SetActive(true);
  EXPECT_NEAR(ring.transform().eulerAngles().z, 45, 1e-3f);
  run.Seconds(0.5f);  // 25 physics steps of 0.02 s
  EXPECT_NEAR(static_cast<float>(enemy.hits.size()), 25.f, 1.f);
  EXPECT_FLOAT_EQ(enemy.hits.front(), Enemy_Get_Datas::GetDamagePowered(30));
}

TEST_F(AreaTest, ABombFansFiveBulletsOnceWhenItLeavesTheScreenSideways) {
  struct Case {
    float x;
    float firstAngle;
  };
  for (Case c : {Case{5.5f, 90}, Case{-5.5f, 180}}) {
    FragmentProbe::angles.clear();
    auto& go = engine::GameObject::Create("Bomb");
    go.transform().SetPosition({0, 0, 0});
    auto& bomb = go.AddComponent<Collider_Bomb>();
    bomb.idFragment = kFragment;
    run.Frames(2);
    // At x 0 the bomb is inside the field, so it must not have fired yet.
    EXPECT_TRUE(FragmentProbe::angles.empty());
    go.transform().SetPosition({c.x, 0, 0});
    run.Frames(2);
    // Goes back inside and out again within one life; attack stays set, so the count must remain
    // at five.
    go.transform().SetPosition({0, 0, 0});
    run.Frames(2);
    go.transform().SetPosition({c.x, 0, 0});
    run.Frames(2);
    ASSERT_EQ(FragmentProbe::angles.size(), 5u) << c.x;
    // From the right edge the angles are 90, 110, 130, 150 and 170; from the left they run from
    // 180 to 260.
    for (int a = 0; a < 5; ++a) EXPECT_FLOAT_EQ(FragmentProbe::angles[a], c.firstAngle + 20.f * a);
    // The bomb still stands outside the field when OnEnable clears attack, so its next Update
    // fires again: 5 + 5 = 10.
    go.SetActive(false);
    go.SetActive(true);  // a new life fans again
    run.Frames(1);
    EXPECT_EQ(FragmentProbe::angles.size(), 10u);
  }
}

TEST_F(AreaTest, ABombsFragmentHitDealsItsScaledDamage) {
  HitEnemy& enemy = MakeEnemy({0, 0});
  auto& bomb = engine::GameObject::Create("Bomb").AddComponent<Collider_Bomb>();
  run.Frames(1);
  // Calls the hit callback directly, so no bullet has to fly. The test sets no damage, so the 200
  // expected below is the bomb's default.
  bomb.OnBulletNormalCollided(&HitBoxOf(enemy), {0, 0, 0});
  ASSERT_EQ(enemy.hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy.hits[0], Enemy_Get_Datas::GetDamagePowered(200));
}

TEST_F(AreaTest, AFlamethrowerDealsOneHitPerCollisionEventHoweverOftenItIsReused) {
  GP_Datas::Instance().enemyLayer = kEnemyMask;
  HitEnemy& enemy = MakeEnemy({0, 2.5f}, {10, 1});
  auto& flameObject = engine::GameObject::Create("Flame");
  auto& system = flameObject.AddComponent<engine::ParticleSystem>();
  system.emission().rateOverTime = 30;
  system.shape().angle = 0;
  // At speed 6 a particle covers the 2 units to the hit box's lower edge in about a third of a
  // second, well within the 60 frames run below.
  system.main().startSpeed = 6;
  system.collision().enabled = true;
  system.collision().collidesWith = kEnemyMask;
  auto& flame = flameObject.AddComponent<FlameParticles>();
  int events = 0;
  auto& counter = engine::GameObject::Create("Counter");
  // The ObjectPool serves only as the listener's owner, since a handler is skipped once its owner
  // is gone.
  flame.collisionCallback.AddListener(counter.AddComponent<ObjectPool>(), [&](engine::GameObject&) { ++events; });

  auto& flamerObject = engine::GameObject::Create("Flamer");
  // Inactive until its flames are listed: the handlers are added on the first enabling only, and
  // an empty list then would leave the flamer without any.
  flamerObject.SetActive(false);
  auto& flamer = flamerObject.AddComponent<Flamer_Attack>();
  flamer.flameParticles = {&flame};
  flamer.fireDamage = 5;
  for (int life = 0; life < 3; ++life) {
    flamerObject.SetActive(true);
    flamerObject.SetActive(false);
  }
  flamerObject.SetActive(true);
  EXPECT_EQ(flame.collisionCallback.listenerCount(), 2);  // the counter and one flame hit

  run.Frames(60);
  ASSERT_GT(events, 0);
  // The counter and the flamer hear the same events, so a handler added twice would show here as
  // two hits for each event.
  EXPECT_EQ(enemy.hits.size(), static_cast<std::size_t>(events));
  EXPECT_FLOAT_EQ(enemy.hits[0], Enemy_Get_Datas::GetDamagePowered(5));
}

TEST_F(AreaTest, ALaserAreaDealsTheTargetsWholeStartHealthEachPhysicsStepOnItsLayersOnly) {
  HitEnemy& enemy = MakeEnemy({0, 0});
  HitEnemy& other = MakeEnemy({0, 0});
  // Both enemies stand in the area at the same place, so the layer alone decides which one is hit.
  HitBoxOf(other).SetLayer(kEnemyLayer + 1);
  auto& area = engine::GameObject::Create("LaserArea");
  area.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
  area.AddComponent<Laser_Physics>().layerMask = kEnemyMask;
  // Five physics steps of 0.02 s; the check for at least four allows for one lost at the start.
  run.Seconds(0.1f);
  ASSERT_GE(enemy.hits.size(), 4u);
  // 1000 is the start health HitEnemy passes to its base, dealt without the enemy damage scaling.
  EXPECT_FLOAT_EQ(enemy.hits[0], 1000);
  EXPECT_TRUE(other.hits.empty());
}

TEST_F(AreaTest, APathFollowerApproachesTheStartThenFollowsAndStartsEachLifeAfresh) {
  auto& pathObject = engine::GameObject::Create("Path");
  pathObject.transform().SetPosition({0, 5, 0});
  auto& creator = pathObject.AddComponent<PathCreator>();
  creator.CreatePath();

  auto& go = engine::GameObject::Create("Follower");
  // OnEnable starts the approach only if pathCre is set, so the follower is enabled after that.
  go.SetActive(false);
  auto& follower = go.AddComponent<MoveToPath>();
  follower.pathCre = &creator;
  go.SetActive(true);
  run.Frames(1);
  EXPECT_TRUE(follower.path.empty());  // still approaching
  EXPECT_GT(go.transform().position().y, 0);
  // Five units at speed 8 take about 0.63 s, which leaves time to travel along the path even if
  // its start lies somewhat further off.
  run.Seconds(1.5f);  // 5 units and more at 8 a second
  ASSERT_FALSE(follower.path.empty());
  EXPECT_GT(follower.dstTravelled, 0);
  EXPECT_FLOAT_EQ(go.transform().position().z, GameLayer::layerBullet);

  go.SetActive(false);
  go.transform().SetPosition({0, 0, 0});
  go.SetActive(true);
  run.Frames(1);
  EXPECT_TRUE(follower.path.empty());  // the old path does not pull it along
  // One frame at speed 8 moves the follower about 0.13 units, so it is still close to 0; following
  // the old path would have set it on that path at once.
  EXPECT_LT(go.transform().position().y, 1);
}

}  // namespace
