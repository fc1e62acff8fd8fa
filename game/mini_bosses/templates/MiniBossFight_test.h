#pragma once
// A mini-boss fight, headless: the pools of combat, enemies and mini-bosses, a ship that never
// dies below the field, the death events heard in order, and mini-boss NN taken from the pool
// and put down as a spawner does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/bullets/Bullet_Object.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/mini_bosses/templates/MiniBossTemplates.h"
#include "game/stage/datas/GP_Datas.h"

namespace mini_boss_testing {

class Fight : public ::testing::Test {
 protected:
  Fight() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    RegisterMiniBossTemplates();
    engine::GameObject::Create("GP_Datas").AddComponent<GP_Datas>().enemyLayer =
        PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    for (EventID id : EventIDs{EventID::BusrtItems, EventID::OnEnemyDie})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { heard.push_back(id); }));
    engine::GameObject& ship = engine::GameObject::Create("Ship");
    ship.transform().SetPosition({0, -6, 0});
    ship.AddComponent<combat_testing::DamageProbe>(1e9f);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    GP_Datas::Instance().player = ship.transform();
  }

  // Mini-boss `number` from the pool, put down at (x, y).
  template <class Director>
  Director& Bring(int number, engine::Vector2 at) {
    boss = PoolingManager::GetObject(MiniBossPoolId(number));
    EXPECT_NE(boss.get(), nullptr);
    boss->GetComponent<Enemy_Sub>()->SetPosition(at.x, at.y, 7);
    return *boss->GetComponent<Director>();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) {
      headless.Frames(1);
      EachFrame();
    }
  }
  // Frames until `done` holds, at most `seconds`; false when it never did.
  template <class F>
  bool Within(float seconds, F done) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      Seconds(1.f / 60);
    }
    return done();
  }
  virtual void EachFrame() {}
  // Scripted damage through a hit box, as a ship bullet deals it.
  static void Break(engine::GameObject& hitBox) {
    Damager shot(1e9f);
    Obj_Collider::Damage(&hitBox, shot);
  }
  // The pooled objects of `id` out in the field.
  std::vector<engine::GameObject*> Active(int id) {
    std::vector<engine::GameObject*> out;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      if (pooled->id == id && pooled->gameObject().activeInHierarchy()) out.push_back(&pooled->gameObject());
    return out;
  }
  int Out(int id) { return static_cast<int>(Active(id).size()); }
  // What the bullets of `id` that came out within `seconds` were launched with.
  std::vector<BulletInfo> LaunchedDuring(int id, float seconds) {
    std::vector<BulletInfo> launched;
    std::vector<engine::GameObject*> before = Active(id);
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
      Seconds(1.f / 60);
      std::vector<engine::GameObject*> now = Active(id);
      for (engine::GameObject* object : now)
        if (std::find(before.begin(), before.end(), object) == before.end())
          if (const auto* bullet = object->GetComponent<Bullet_Object>()) launched.push_back(bullet->bulletInfo);
      before = std::move(now);
    }
    return launched;
  }
  // The death events heard since `from`.
  std::vector<EventID> HeardSince(std::size_t from) const {
    return {heard.begin() + static_cast<std::ptrdiff_t>(from), heard.end()};
  }

  engine::testing::HeadlessEngine headless;
  engine::Ref<engine::GameObject> boss;
  std::vector<EventID> heard;
};

}  // namespace mini_boss_testing
