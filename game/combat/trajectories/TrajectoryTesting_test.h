#pragma once
// Test helpers for the trajectory kinds: firing in the order their shooters use (activate, then
// arm), and a pooled bullet that records the shots it was armed with.
#include <vector>

#include "engine/core/Resources.h"
#include "game/combat/bullets/BulletTesting_test.h"

namespace special_testing {

// Takes a bullet, places and turns it, activates it and then arms it.
template <class B>
B& FireActive(int id, engine::Vector2 at, float angle, float speed, bullet_testing::Calls& calls) {
  engine::GameObject* go = PoolingManager::GetObject(id);
  EXPECT_NE(go, nullptr);
  go->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
  go->transform().SetEulerAngles({0, 0, angle});
  go->SetActive(true);
  auto* bullet = go->GetComponent<B>();
  bullet->SetBullet(BulletForceType::Enemy, nullptr, bullet_testing::kEnemyMask, speed, 5, angle, calls.OnHit(),
                    calls.OnEnd(), false);
  return *bullet;
}

// Records every shot: start angle, speed and where it was fired from.
class ShotRecorder : public Sub_Object, public IBullet {
 public:
  struct Shot {
    float angle, speed;
    engine::Vector3 at;
  };
  static inline std::vector<Shot> shots;
  void SetBullet(BulletForceType, engine::Ref<engine::Transform>, engine::LayerMask, float startSpeed, float,
                 float startAngle, BulletCallback, BulletCallback, bool) override {
    shots.push_back({startAngle, startSpeed, transform().position()});
  }
  void Revoke() override {}
  BulletForceType GetBulletForce() const override { return BulletForceType::Enemy; }
  void SetStaticBullet() override {}
};

inline void RegisterShotRecorder(int id) {
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Recorder_" + std::to_string(id),
                                      [id](engine::GameObject& root) {
                                        root.AddComponent<ObjectPool>().id = id;
                                        root.AddComponent<ShotRecorder>();
                                      });
}

}  // namespace special_testing
