#include "game/enemies/attacks/Turret_AngleFixed_Attack.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/guns/Gun_Attack.h"

namespace {

using engine::GameObject;

// A Sync gun that notes when it would fire instead of firing.
class CountingGun : public Gun_Attack {
 public:
  std::vector<double> shots;

 protected:
  void Shoot(engine::Transform*) override { shots.push_back(engine::Time::time()); }
};

TEST(TurretAngleFixedAttackTest, TheFirstTurnOfACycleIsSilentThenItFiresWhileItSweepsAndPauses) {
  engine::testing::HeadlessEngine headless;
  GameObject& enemy = GameObject::Create("Turret");
  enemy.SetActive(false);
  GameObject& mount = GameObject::Create("Mount", &enemy.transform());
  GameObject::Create("Barrel", &mount.transform());
  auto& gun = mount.AddComponent<CountingGun>();
  gun.gunType = GunType::Sync;
  gun.parentBarrels = mount.transform();
  gun.allGunDatas = {GunData{0.1f, 0.1f, 0.5f, 0, 1}};  // a shot every 0.1 to 0.2 s
  auto& turret = enemy.AddComponent<Turret_AngleFixed_Attack>();
  turret.parentRotate = mount.transform();
  turret.attackScript = gun;
  turret.countTurnRotate = 2;
  enemy.SetActive(true);

  // At 30 degrees a second: 0 to -40 in 1.33 s (silent), -40 to +40 in 2.67 s (firing), a 2 s
  // pause, then +40 to -40 (silent again) and back to +40 firing.
  const auto angle = [&] { return engine::Mathf::DeltaAngle(0, mount.transform().eulerAngles().z); };
  struct Sample {
    float at;
    float angle;  // kTurning: somewhere between the two ends
    bool firing;  // shots in the last 0.3 s
  } const samples[] = {{0.5f, -15, false}, {1.0f, -30, false}, {2.5f, -5, true},  {3.9f, 37, true},
                       {4.5f, 40, false},  {5.9f, 40, false},  {7.0f, 10, false}, {9.5f, -15, true}};
  int frame = 0;
  for (const Sample& s : samples) {
    const int until = static_cast<int>(s.at * 60 + 0.5f);
    headless.Frames(until - frame);
    frame = until;
    EXPECT_NEAR(angle(), s.angle, 2.5f) << s.at;
    const double now = engine::Time::time();
    const bool recent = !gun.shots.empty() && gun.shots.back() > now - 0.3;
    EXPECT_EQ(recent, s.firing) << s.at;
  }
}

}  // namespace
