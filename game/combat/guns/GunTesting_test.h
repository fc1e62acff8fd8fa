#pragma once
// Test helpers for guns and emitters: a straight test bullet that records how it was fired,
// a damageable target behind an Obj_Collider, and a fixture with a headless run to fire them in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace gun_testing {

using namespace bullet_testing;
using combat_testing::DamageProbe;

inline constexpr int kShot = 80981, kShotB = 80982, kFragment = 80983;

// One SetBullet as the bullet saw it.
struct Armed {
  int id;
  float angle;
  float speed;
  float lifetime;
  bool activeWhenArmed;
  bool throughShield;
  engine::Vector3 position;
  double time;
  engine::Ref<Bullet_Linearly> bullet;
};

class RecordingBullet : public Bullet_Linearly {
 public:
  static inline std::vector<Armed> armed;
  void SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_, engine::LayerMask layer, float speed,
                 float lifetime, float angle, BulletCallback hit, BulletCallback end, bool shield) override {
    armed.push_back({GetID(), angle, speed, lifetime, gameObject().activeInHierarchy(), shield, transform().position(),
                     engine::Time::time(), this});
    Bullet_Linearly::SetBullet(force_, std::move(target_), layer, speed, lifetime, angle, std::move(hit),
                               std::move(end), shield);
  }
  // Ends the flight now as if its lifetime ran out (onDestroy, back to the pool).
  void Expire() { OnDestroyed(); }
};

inline void RegisterGunBullets() {
  for (int id : {kShot, kShotB, kFragment}) RegisterTestBullet<RecordingBullet>(id);
  RegisterTestEffect(kHitEffect);
}

// A target that records its hits, behind its own hit-box adapter.
inline DamageProbe& MakeDamageable(engine::GameObject& go) {
  auto& probe = go.AddComponent<DamageProbe>();
  go.AddComponent<Obj_Collider>().rootTransform = &go.transform();
  return probe;
}

// The angles of the recorded shots, in firing order.
inline std::vector<float> ArmedAngles() {
  std::vector<float> angles;
  for (const Armed& a : RecordingBullet::armed) angles.push_back(a.angle);
  return angles;
}

// Compares angles in degrees up to whole turns.
inline void ExpectAngles(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    const float turns = (actual[i] - expected[i]) / 360.f;
    EXPECT_NEAR(turns, std::round(turns), 1e-4) << "shot " << i << ": " << actual[i] << " vs " << expected[i];
  }
}

inline double Now() { return engine::Time::time(); }

// The guns' fixture: the gun bullets registered once per suite, and every case on a fresh
// record of shots, difficulty mode 0 and no ship abilities, in a headless run with a pool.
class GunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterGunBullets(); }
  void SetUp() override {
    RecordingBullet::armed.clear();
    Stage_Datas::ModeCurrent() = 0;
    GP_Datas::allAbilities().clear();
  }

  BulletRun run;
};

}  // namespace gun_testing
