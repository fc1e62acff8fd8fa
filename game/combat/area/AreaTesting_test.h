#pragma once
// Test helpers for the area helpers and special bullets: an enemy that records the damage it
// takes (and carries the attack gate), reached through a trigger hit box with Obj_Collider.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/ICanAttack.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/pool/ObjectPool.h"

namespace area_testing {

inline constexpr int kEnemyLayer = 8;

class HitEnemy : public combat_testing::RecordingTarget, public ICanAttack {
 public:
  HitEnemy() : RecordingTarget(1000) {}
  bool canAttack = true;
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
