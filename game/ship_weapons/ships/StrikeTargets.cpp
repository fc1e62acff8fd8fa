/*
 * Answers target questions from physics queries: Nearest picks a new target, CanAttack tests one
 * already held, and ShieldBefore looks for an obstacle on the way. Nothing is stored here; the
 * caller keeps the list of taken targets.
 */
#include "game/ship_weapons/ships/StrikeTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/records/enemies/Enemy_Data_Balance.h"

namespace StrikeTargets {

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

engine::GameObject* Nearest(engine::Vector3 center, float radius, engine::LayerMask mask, const Taken& taken,
                            const std::function<bool(const engine::Collider2D&)>& accept) {
  engine::GameObject* nearest = nullptr;
  // The query finds colliders that overlap the circle, while the distance is measured to their
  // positions, which may lie outside it. With radius 3, an enemy at 3.5 whose edge reaches in
  // still counts; one at 4 does not.
  float best = radius + 1;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({center.x, center.y}, radius, mask)) {
    if (!collider) continue;
    engine::GameObject* object = &collider->gameObject();
    if (std::any_of(taken.begin(), taken.end(), [object](const auto& t) { return t.get() == object; })) continue;
    if (!combat::IsLiveEnemyTarget(*collider, Enemy_Data_Balance::listStaticEmemies)) continue;
    if (accept && !accept(*collider)) continue;
    const float distance = PlanarDistance(center, collider->transform().position());
    if (distance < best) {
      best = distance;
      nearest = object;
    }
  }
  return nearest;
}

bool CanAttack(const engine::GameObject* target) {
  // The dead check comes first because the next test dereferences the target.
  if (engine::IsDead(target) || !target->activeInHierarchy()) return false;
  Obj_Collider* adapter = Obj_Collider::Of(target);
  IAlive* alive = adapter ? adapter->GetIAlive() : nullptr;
  return alive && alive->IsAlive();
}

std::optional<Shield> ShieldBefore(engine::Vector2 from, const engine::GameObject& target, engine::LayerMask mask) {
  const engine::Vector3 to = target.transform().position();
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(from, {to.x, to.y}, mask)) {
    if (!hit.collider) continue;
    engine::GameObject& crossed = hit.collider->gameObject();
    // Reaching the target ends the search, so a shield behind it does not count. This relies on
    // the hits being ordered from nearest to farthest.
    if (&crossed == &target) return std::nullopt;
    if (crossed.CompareTag("Shield")) return Shield{&crossed, hit.point};
  }
  return std::nullopt;
}

}  // namespace StrikeTargets
