#pragma once
// Test helpers for bullet kinds: a headless run with a pool, templates of test bullets and
// effects under "PoolingObjects", targets on the enemy layer, and a recorder of the
// callbacks a shooter would get.
//
//   RegisterTestBullet<Bullet_Linearly>(80990, [](Bullet_Linearly& b) { b.throughAll = true; });
//   BulletRun run;                                 // in the test fixture
//   auto& shot = run.Fire<Bullet_Linearly>(80990, {0, 0}, 0, 5, 2, calls);
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace bullet_testing {

inline constexpr int kEnemyLayer = 8;
inline constexpr engine::LayerMask kEnemyMask = 1u << kEnemyLayer;
inline constexpr int kHitEffect = 90003;

// A pooled template: ObjectPool id, a trigger circle of radius 0.1 and the bullet component,
// with one check point (radius 0.1) at its centre; `configure` sets template fields.
template <class B>
void RegisterTestBullet(int id, std::function<void(B&)> configure = {}) {
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Bullet_" + std::to_string(id),
                                      [id, configure](engine::GameObject& root) {
                                        root.AddComponent<ObjectPool>().id = id;
                                        auto& circle = root.AddComponent<engine::CircleCollider2D>();
                                        circle.SetRadius(0.1f);
                                        circle.SetIsTrigger(true);
                                        auto& points = engine::GameObject::Create("Points", &root.transform());
                                        auto& point = engine::GameObject::Create("Point", &points.transform());
                                        auto& bullet = root.AddComponent<B>();
                                        if constexpr (requires { bullet.parentPoints; }) {
                                          bullet.parentPoints = &points.transform();
                                          bullet.checkPoints = {{&point.transform(), 0.1f}};
                                        }
                                        if (configure) configure(bullet);
                                      });
}

// Counts its activations: the hit effect of the tests. The effect templates stay registered
// for the whole test program, so a suite that counts one kind of effect among others (the
// bullets' own hit sparks, say) counts it by its pool id.
class EffectProbe : public Sub_Object {
 public:
  static inline int shown = 0;
  static inline std::map<int, int> shownById;
  static inline engine::Vector3 lastAt;
  static int Shown(int id) { return shownById.contains(id) ? shownById.at(id) : 0; }
  static void Reset() {
    shown = 0;
    shownById.clear();
  }
  void OnEnable() override {
    ++shown;
    ++shownById[GetID()];
    lastAt = transform().position();
  }
};

inline void RegisterTestEffect(int id) {
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Fx_" + std::to_string(id), [id](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = id;
    root.AddComponent<EffectProbe>();
  });
}

// What the shooter's callbacks received.
struct Calls {
  std::vector<engine::GameObject*> hits;
  std::vector<engine::Vector3> hitPositions;
  std::vector<engine::GameObject*> ends;
  std::vector<engine::Vector3> endPositions;
  BulletCallback OnHit() {
    return [this](engine::GameObject* o, engine::Vector3 p) {
      hits.push_back(o);
      hitPositions.push_back(p);
    };
  }
  BulletCallback OnEnd() {
    return [this](engine::GameObject* o, engine::Vector3 p) {
      ends.push_back(o);
      endPositions.push_back(p);
    };
  }
};

// A headless run with a pool and a main camera (half-height 9.6).
struct BulletRun {
  engine::testing::HeadlessEngine headless;
  engine::World& world = headless.world;
  engine::Camera* camera = nullptr;

  BulletRun() {
    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    camera = &engine::testing::MakeMainCamera();
    EffectProbe::Reset();
  }
  void Frames(int n) { headless.Frames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  // A target box on the enemy layer (a trigger, so slow bullets touch it).
  engine::GameObject& Target(engine::Vector2 at, engine::Vector2 size = {1, 1}, std::string tag = "Untagged") {
    auto& go = engine::GameObject::Create("Target");
    go.SetLayer(kEnemyLayer);
    go.SetTag(std::move(tag));
    go.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return go;
  }

  // Takes a bullet, places and turns it, arms it and then activates it (the enemy guns' order).
  template <class B>
  B& Fire(int id, engine::Vector2 at, float angle, float speed, float lifetime, Calls& calls,
          bool throughShield = false, BulletForceType force = BulletForceType::Enemy) {
    engine::GameObject* go = PoolingManager::GetObject(id);
    EXPECT_NE(go, nullptr);
    go->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
    go->transform().SetEulerAngles({0, 0, angle});
    auto* bullet = go->GetComponent<B>();
    bullet->SetBullet(force, nullptr, kEnemyMask, speed, lifetime, angle, calls.OnHit(), calls.OnEnd(), throughShield);
    go->SetActive(true);
    return *bullet;
  }
};

}  // namespace bullet_testing
