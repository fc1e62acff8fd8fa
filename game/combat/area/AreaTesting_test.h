#pragma once
// Test helpers for the area helpers and special bullets: an enemy that records the damage it
// takes (and carries the attack gate), reached through a trigger hit box with Obj_Collider.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/ICanAttack.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Character.h"

namespace area_testing {

inline constexpr int kEnemyLayer = 8;

class HitEnemy : public Sub_Character, public ICanAttack {
 public:
  float health = 1000;
  bool canAttack = true;
  std::vector<float> hits;
  float GetStartHealth() override { return 1000; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float amount) override { health += amount; }
  void GainHealth(float amount, float, float) override { health += amount; }
  bool IsAlive() override { return health > 0; }
  void SetDieCallback(DieCallback) override {}
  void TakeDamage(Damager& damager, bool) override {
    hits.push_back(damager.damage);
    health -= damager.damage;
  }
  void Destroyed() override {}
  bool IsCanAttack() override { return canAttack; }
  void SetIsCanAttack(bool can) override { canAttack = can; }
};

// An enemy of pool id `id` at `at` whose trigger hit box of `size` is on the enemy layer.
inline HitEnemy& MakeEnemy(engine::Vector2 at, engine::Vector2 size = {1, 1}, int id = 30001) {
  auto& owner = engine::GameObject::Create("Enemy");
  owner.AddComponent<ObjectPool>().id = id;
  owner.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
  auto& enemy = owner.AddComponent<HitEnemy>();
  auto& box = engine::GameObject::Create("HitBox", &owner.transform());
  box.SetLayer(kEnemyLayer);
  box.transform().SetLocalPosition({0, 0, 0});
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  box.AddComponent<Obj_Collider>().rootTransform = &owner.transform();
  return enemy;
}

inline engine::GameObject& HitBoxOf(HitEnemy& enemy) { return enemy.transform().children()[0]->gameObject(); }

}  // namespace area_testing
