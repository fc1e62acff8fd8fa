// The burst gun: a watched bullet's end starts the other gun's round in mode 0 and bursts into
// an evenly spaced ring of fragments in any other mode, from a start angle of 0 to 89.
#include "game/mini_bosses/mb6/MB6_GunBurst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace {

// The pool template and the burst gun must share this id, or Fire would find no fragment to
// launch.
constexpr int kFragment = 88990;

// A fragment that records the flight it was armed with, and where and how it was turned.
class FragmentRecorder : public Sub_Object, public IBullet {
 public:
  struct Shot {
    float angle, turn;
    engine::Vector3 at;
  };
  // The pool makes the fragments, so the test has no instance to ask. The records are static
  // instead and have to be cleared between cases.
  static inline std::vector<Shot> shots;
  void SetBullet(BulletForceType, engine::Ref<engine::Transform>, engine::LayerMask, float, float, float startAngle,
                 BulletCallback, BulletCallback, bool) override {
    // The angle passed in and the rotation of the object are kept apart, so a test can check that
    // one matches the other.
    shots.push_back({startAngle, transform().eulerAngles().z, transform().position()});
  }
  void Revoke() override {}
  BulletForceType GetBulletForce() const override { return BulletForceType::Enemy; }
  void SetStaticBullet() override {}
};

// Builds a pool with one fragment template and a burst gun between two real guns. Tests call the
// watched gun's callback by hand instead of flying a bullet.
class GunBurstTest : public ::testing::Test {
 protected:
  GunBurstTest() {
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Fragment", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = kFragment;
      root.AddComponent<FragmentRecorder>();
      root.SetActive(false);
    });
    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    engine::GameObject& root = engine::GameObject::Create("MB6");
    // The root stays inactive while it is put together, because Awake hooks the watched gun and
    // would find none if it ran as soon as the component was added.
    root.SetActive(false);
    watched = &engine::GameObject::Create("GunEvent", &root.transform()).AddComponent<Gun_Attack>();
    driven = &engine::GameObject::Create("GunAction", &root.transform()).AddComponent<Gun_Attack>();
    // Counts the rounds the burst gun starts on the driven gun, so no real shots are needed.
    driven->startEvent = [this](bool) { ++rounds; };
    burst = &root.AddComponent<MB6_GunBurst>();
    burst->gunEvent = *watched;
    burst->gunAction = *driven;
    burst->idFragment = kFragment;
    root.SetActive(true);
    FragmentRecorder::shots.clear();
  }
  std::vector<float> Angles() const {
    std::vector<float> angles;
    for (const auto& shot : FragmentRecorder::shots) angles.push_back(shot.angle);
    return angles;
  }

  // Built before the constructor body runs, so the engine is up when the template and objects are
  // made.
  engine::testing::HeadlessEngine headless;
  Gun_Attack* watched = nullptr;
  Gun_Attack* driven = nullptr;
  MB6_GunBurst* burst = nullptr;
  int rounds = 0;
};

TEST_F(GunBurstTest, ModeZeroStartsTheOtherGunsRoundAndEveryOtherModeBursts) {
  burst->numberFragment = 4;
  watched->onBulletDestroyed({1, 2, 0});
  EXPECT_EQ(rounds, 1);
  EXPECT_TRUE(FragmentRecorder::shots.empty());
  burst->OnChangeGun();
  watched->onBulletDestroyed({1, 2, 0});
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(FragmentRecorder::shots.size(), 4u);
  // The mode is now 2, and the total goes from 4 to 8 because the records are not cleared in
  // between.
  burst->OnChangeGun();
  watched->onBulletDestroyed({1, 2, 0});
  EXPECT_EQ(FragmentRecorder::shots.size(), 8u) << "mode 2 bursts too";
}

TEST_F(GunBurstTest, TheFragmentsSpreadEvenlyFromTheStartAngle) {
  // The case of five from 89 steps by 72 and ends at 377, which shows that angles are passed on
  // without wrapping. Zero and negative counts must fire nothing.
  const struct {
    int fragments;
    float start;
    std::vector<float> angles;
  } cases[] = {
      {4, 10, {10, 100, 190, 280}}, {3, 0, {0, 120, 240}}, {5, 89, {89, 161, 233, 305, 377}}, {0, 10, {}}, {-2, 10, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragments);
    FragmentRecorder::shots.clear();
    burst->numberFragment = c.fragments;
    burst->Fragments({1, 2, 0}, c.start);
    EXPECT_EQ(Angles(), c.angles);
    for (const auto& shot : FragmentRecorder::shots) {
      // The rotation may read back wrapped, such as 17 for an angle of 377. Adding 720 keeps the
      // difference positive, so here 360 leaves a remainder of 0.
      EXPECT_NEAR(std::fmod(shot.turn - shot.angle + 720, 360.f), 0, 1e-3f) << "turned the way it flies";
      EXPECT_EQ(shot.at.x, 1);
      EXPECT_EQ(shot.at.y, 2);
    }
  }
}

TEST_F(GunBurstTest, TheStartAngleIsAWholeDegreeFromZeroTo89) {
  engine::Random::Global().Seed(9);
  burst->gunType = 1;
  // With a single fragment per burst, each recorded angle is the drawn start angle itself.
  burst->numberFragment = 1;
  // The seed fixes the draws, and 600 of them over 90 possible values leave room for both ends to
  // turn up, as the last two checks demand.
  for (int i = 0; i < 600; ++i) watched->onBulletDestroyed({0, 0, 0});
  float low = 360, high = -1;
  for (const float angle : Angles()) {
    EXPECT_EQ(angle, std::floor(angle));
    low = std::min(low, angle);
    high = std::max(high, angle);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 89);
}

}  // namespace
