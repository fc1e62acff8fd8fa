// The swaying, waving and wind kinds: their motion laws, the wind's distinct targets and
// fading, their single contacts and their end at the border.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/trajectories/Bullet_MissileSine.h"
#include "game/combat/trajectories/Bullet_Sine.h"
#include "game/combat/trajectories/Bullet_SineWave.h"
#include "game/combat/trajectories/Bullet_Wind.h"
#include "game/combat/trajectories/TrajectoryTesting_test.h"

namespace {

using namespace bullet_testing;
using special_testing::FireActive;

constexpr int kSine = 80941, kMissileSine = 80942, kSineWave = 80943, kWind = 80944, kSineShieldless = 80945;

class WavePathBulletsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterTestEffect(kHitEffect);
    RegisterTestBullet<Bullet_Sine>(kSine);
    RegisterTestBullet<Bullet_Sine>(kSineShieldless, [](Bullet_Sine& b) { b.igroneShieldCollider = true; });
    RegisterTestBullet<Bullet_MissileSine>(kMissileSine);
    RegisterTestBullet<Bullet_SineWave>(kSineWave);
    // UpdateBulletState does nothing without a renderer, so the template gets one on the same
    // object for the fade to be readable.
    RegisterTestBullet<Bullet_Wind>(
        kWind, [](Bullet_Wind& b) { b.bltRenderer = &b.gameObject().AddComponent<engine::SpriteRenderer>(); });
  }
  engine::Vector3 At(const engine::Component& c) const { return c.transform().position(); }
  float Alpha(const Bullet_Wind& wind) const { return wind.bltRenderer->color().a; }
  BulletRun run;
  Calls calls;
};

TEST_F(WavePathBulletsTest, ASineFiredDownMovesAtItsOwnSpeedSwayingOneUnitAndItsMirrorSwaysOpposite) {
  // The shot speed of 30 is there to be ignored: the expected fall below uses MoveSpeed, which is
  // 2.
  auto& sine = FireActive<Bullet_Sine>(kSine, {0, 0}, 180, 30, calls);
  auto& mirror = FireActive<Bullet_Sine>(kSine, {0, 0}, 180, 30, calls);
  // Works after arming because Mirrored() is asked on every frame; no frame has run yet, so the
  // two paths differ from the start.
  mirror.startTime = 1;
  run.Seconds(1);
  // Compared with the bullet's own lifeTime rather than with 1 second, so the sum of the frame
  // times does not matter.
  EXPECT_NEAR(At(sine).y, -2 * sine.lifeTime, 1e-3f);
  EXPECT_NEAR(At(sine).x, -std::sin(sine.lifeTime * 10), 1e-3f);  // the right axis points left
  EXPECT_NEAR(At(mirror).x, -At(sine).x, 1e-3f);
  EXPECT_NEAR(At(mirror).y, At(sine).y, 1e-3f);
  EXPECT_NEAR(sine.transform().up().y, -1, 1e-4f);  // the sway never turns it
}

TEST_F(WavePathBulletsTest, AMissileSineFliesAtTheShotsSpeedAndDrawsItsSwayRateAndSide) {
  std::set<float> rates;
  // The set drops repeats, so after 60 shots it holds just the distinct rates drawn. Negative
  // rates turn the sine around, which is how the side is drawn together with the rate.
  for (int i = 0; i < 60; ++i) {
    auto& missile = FireActive<Bullet_MissileSine>(kMissileSine, {0, 0}, 0, 4, calls);
    EXPECT_EQ(missile.MoveSpeed, 4);
    rates.insert(missile.frequency);
    PoolingManager::PoolObject(&missile.gameObject());
  }
  EXPECT_EQ(rates, (std::set<float>{-9, -8, -7, -6, -5, 5, 6, 7, 8, 9}));
}

TEST_F(WavePathBulletsTest, ASineWaveOscillatesForItsPeriodsThenRisesStraightAtItsLastOffset) {
  auto& wave = FireActive<Bullet_SineWave>(kSineWave, {0, -8}, 0, 3, calls);
  // FireActive uses its rotation as the start angle too, here 0, so the bullet is armed again with
  // speed 3, lifetime 2 and angle 30. That gives a period of 6 / 3 = 2 s, an amplitude of 30 / 30
  // = 1 and a starting phase of 1 s.
  wave.SetBullet(BulletForceType::Enemy, nullptr, kEnemyMask, 3, 2, 30, {}, {}, false);
  EXPECT_FLOAT_EQ(wave.timePeriod, 2);
  EXPECT_FLOAT_EQ(wave.m_height, 1);
  run.Seconds(0.25f);
  EXPECT_LT(At(wave).x, 0);  // a positive angle goes toward smaller x first
  EXPECT_NEAR(At(wave).y, -8 + 0.75f, 0.06f);
  run.Seconds(0.25f);
  // The phase is now 1.5 s of a 2 s period, where the sine is -1.
  EXPECT_NEAR(At(wave).x, -1, 0.01f);  // a quarter period: the full amplitude
  // Two periods of 2 s end the oscillation after 4 s; at 4.5 s the offset is already frozen.
  run.Seconds(4);
  const float lastX = At(wave).x;
  run.Seconds(0.5f);
  EXPECT_EQ(At(wave).x, lastX);
  // The rise has gone on for all 5 seconds, 15 units from -8 to 7, still below the top border at
  // 10.
  EXPECT_NEAR(At(wave).y, -8 + 3 * 5.f, 0.1f);
}

TEST_F(WavePathBulletsTest, ASineWaveWithAZeroAngleOrSpeedDoesNotDivideByZero) {
  struct Case {
    float speed, angle;
    float riseInASecond;
  };
  // A zero angle leaves the amplitude at 0 and the rise at 3; a zero speed leaves the period at 0,
  // so Update skips the sine and the bullet stands.
  for (Case c : {Case{3, 0, 3}, Case{0, 30, 0}}) {
    auto& wave = FireActive<Bullet_SineWave>(kSineWave, {1, -8}, 0, c.speed, calls);
    wave.SetBullet(BulletForceType::Enemy, nullptr, kEnemyMask, c.speed, 2, c.angle, {}, {}, false);
    run.Seconds(1);
    // An infinity or NaN from a division by zero would reach x and fail this comparison.
    EXPECT_FLOAT_EQ(At(wave).x, 1) << c.speed;
    EXPECT_NEAR(At(wave).y, -8 + c.riseInASecond, 0.06f);
    PoolingManager::PoolObject(&wave.gameObject());
  }
}

TEST_F(WavePathBulletsTest, AWindReportsEachDistinctTargetOnceFadingAndEndsAtItsLast) {
  engine::GameObject& first = run.Target({0, 2}, {2, 0.2f});
  engine::GameObject& shield = run.Target({0, 4}, {2, 0.2f}, "Shield");
  engine::GameObject& third = run.Target({0, 6}, {2, 0.2f});
  auto& wind = FireActive<Bullet_Wind>(kWind, {0, 0}, 0, 6, calls);
  EXPECT_FLOAT_EQ(Alpha(wind), 1);
  // Called directly while the bullet is still at the origin. When it later flies through y 2 it
  // meets this target again, and that contact must not count either.
  wind.OnTriggerEnter2D(*first.GetComponent<engine::Collider2D>());
  wind.OnTriggerEnter2D(*first.GetComponent<engine::Collider2D>());  // the same object again
  EXPECT_EQ(calls.hits.size(), 1u);
  EXPECT_NEAR(Alpha(wind), 2 / 3.f, 1e-5f);
  // 0.8 s at speed 6 is 4.8 units: past the shield at 4 and short of the third target at 6.
  run.Seconds(0.8f);  // through the shield: it counts as a target
  ASSERT_EQ(calls.hits.size(), 2u);
  EXPECT_EQ(calls.hits[1], &shield);
  EXPECT_NEAR(Alpha(wind), 1 / 3.f, 1e-5f);
  EXPECT_TRUE(wind.gameObject().activeSelf());
  // Brings the flight to about 7.2 units, past the third target.
  run.Seconds(0.4f);
  ASSERT_EQ(calls.hits.size(), 3u);
  EXPECT_EQ(calls.hits[2], &third);
  EXPECT_FALSE(wind.gameObject().activeSelf());
  // The last hit ends the wind through OnDestroyed, so the end callback runs as well as the third
  // hit report.
  EXPECT_EQ(calls.ends.size(), 1u);
  // The wind's own trigger handler never calls DestroyedEffect, so no effect appears even at the
  // last hit.
  EXPECT_EQ(EffectProbe::shown, 0);
}

TEST_F(WavePathBulletsTest, AWindWithOneHitKeepsALeastAlphaAfterIt) {
  engine::GameObject& target = run.Target({0, 2});
  auto& wind = FireActive<Bullet_Wind>(kWind, {0, 0}, 0, 6, calls);
  // Changed after arming, so the alpha is still 1 until the contact. Then 0 of 1 hits are left and
  // the least alpha takes the place of 0.
  wind.targetMaxCount = 1;
  wind.OnTriggerEnter2D(*target.GetComponent<engine::Collider2D>());
  // Read after the bullet went back to the pool: the alpha keeps its last value until the next
  // arming.
  EXPECT_FLOAT_EQ(Alpha(wind), Bullet_Wind::kLeastAlpha);
  EXPECT_FALSE(wind.gameObject().activeSelf());
}

TEST_F(WavePathBulletsTest, ASineHitReportsOnceLeavesAnEffectOnTheTargetAndAShieldStopsItUnlessIgnored) {
  struct Case {
    int id;
    bool stops;
  };
  for (Case c : {Case{kSine, true}, Case{kSineShieldless, false}}) {
    Calls shot;
    EffectProbe::shown = 0;
    engine::GameObject& shield = run.Target({0, 1}, {3, 0.3f}, "Shield");
    // The shot speed is 0, yet the bullet still climbs at its MoveSpeed of 2 and reaches the
    // shield at y 1 within the second. The shield is 3 wide, so a sway of 1 to either side cannot
    // carry the bullet around it.
    auto& sine = FireActive<Bullet_Sine>(c.id, {0, 0}, 0, 0, shot);
    run.Seconds(1);
    EXPECT_EQ(shot.hits.size(), c.stops ? 1u : 0u);
    EXPECT_EQ(sine.gameObject().activeSelf(), !c.stops);
    EXPECT_EQ(EffectProbe::shown, c.stops ? 1 : 0);
    if (c.stops) {
      EXPECT_EQ(shield.transform().children().size(), 1u);  // the effect follows the target
    }
    PoolingManager::PoolObject(&sine.gameObject());
    engine::Destroy(&shield);
    run.Frames(1);
  }
}

TEST_F(WavePathBulletsTest, ASineLeavingItsBorderCallsItsEndOnceAndGoesBackToThePool) {
  // From y 9.5 at 2 units per second it passes the top border at 10 after about a quarter second.
  // The rest of the second would show a second end call if there were one.
  auto& sine = FireActive<Bullet_Sine>(kSine, {0, 9.5f}, 0, 0, calls);
  run.Seconds(1);
  EXPECT_FALSE(sine.gameObject().activeSelf());
  ASSERT_EQ(calls.ends.size(), 1u);
  EXPECT_EQ(calls.ends[0], &sine.gameObject());
  EXPECT_TRUE(calls.hits.empty());
}

}  // namespace
