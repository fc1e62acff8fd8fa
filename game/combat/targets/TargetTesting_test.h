#pragma once
// Test helpers for shots that choose their targets: an enemy with a pool id, health and a
// hit box with its adapter on the enemy layer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace target_testing {

inline constexpr int kEnemyLayer = 8;

class LiveEnemy : public Sub_Object, public IDamageable, public IAlive {
 public:
  bool alive = true;
  bool IsAlive() override { return alive; }
  void SetDieCallback(DieCallback) override {}
  void TakeDamage(Damager&, bool) override {}
  void Destroyed() override {}
};

// An enemy at `at` (pool id `id`) whose hit box is a trigger box of `size`; returns the hit box.
inline engine::GameObject& Enemy(engine::Vector2 at, int id = 30001, std::string tag = "Untagged",
                                 engine::Vector2 size = {0.5f, 0.5f}) {
  auto& owner = engine::GameObject::Create("Enemy");
  owner.AddComponent<ObjectPool>().id = id;
  owner.AddComponent<LiveEnemy>();
  owner.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
  auto& box = engine::GameObject::Create("HitBox", &owner.transform());
  box.SetLayer(kEnemyLayer);
  box.SetTag(std::move(tag));
  box.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
  box.AddComponent<Obj_Collider>().rootTransform = &owner.transform();
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  return box;
}

// Takes a shot of pool id `id`, places it at `at` turned to `angle`, arms it at `target`
// (or none) on the enemy layer and activates it.
template <class B>
B& Shoot(int id, engine::Vector2 at, float angle, engine::Transform* target, float speed, float lifetime,
         BulletCallback onHit, BulletCallback onEnd, bool throughShield = false) {
  engine::GameObject* go = PoolingManager::GetObject(id);
  go->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
  go->transform().SetEulerAngles({0, 0, angle});
  auto* shot = go->GetComponent<B>();
  shot->SetBullet(BulletForceType::Ally, target, engine::LayerMask{1} << kEnemyLayer, speed, lifetime, angle,
                  std::move(onHit), std::move(onEnd), throughShield);
  go->SetActive(true);
  return *shot;
}

}  // namespace target_testing
