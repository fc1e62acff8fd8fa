/*
 * Each physics step runs Search, which fills a target list per point, and then Strike, which hits
 * the listed targets and drops those that no longer qualify, so a target can be struck in the step
 * that found it. listAllTargets runs parallel to allBallLightning by index and is sized in
 * OnEnable, so the number of points must not grow while the component is enabled.
 */
#include "game/ship_weapons/ships/Lightning_Ball.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/ships/StrikeTargets.h"

namespace {

constexpr int kShip4 = 3;  // ship 4's catalogue index
constexpr float kDamageShare = 1.f / 80;

// The hit box's owner is alive. A hit box without an adapter (or whose adapter has no owner)
// has nobody to be alive, so it is never a target.
bool OwnerAlive(const engine::Collider2D& collider) {
  Obj_Collider* adapter = Obj_Collider::Of(collider);
  IAlive* alive = adapter ? adapter->GetIAlive() : nullptr;
  return alive && alive->IsAlive();
}

}  // namespace

void Lightning_Ball::OnEnable() {
  ranger = Player_Get_Datas::p4_radiusCheckMainCannon;
  // Read once per enabling: a main-cannon damage of 400 gives bolts of 5 until the next OnEnable.
  damage = Player_Get_Datas::GetMainCannonDamage(kShip4) * kDamageShare;
  // Assigning empty lists also forgets the targets of an earlier use.
  listAllTargets.assign(allBallLightning.size(), {});
}

void Lightning_Ball::OnDisable() {
  for (BallLightning& ball : allBallLightning) HideFrom(ball, 0);
}

void Lightning_Ball::FixedUpdate() {
  Search();
  Strike();
}

void Lightning_Ball::Search() {
  for (std::size_t i = 0; i < allBallLightning.size(); ++i) {
    std::vector<engine::Ref<engine::Collider2D>>& targets = listAllTargets[i];
    const engine::GameObject* point = allBallLightning[i].point.get();
    if (!point || targets.size() >= kTargetsPerPoint) continue;
    const engine::Vector3 at = point->transform().position();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, ranger, targetLayer)) {
      if (!collider || !OwnerAlive(*collider) || !collider->gameObject().activeInHierarchy()) continue;
      // A target is listed once per point, though different points may hold the same one.
      if (std::any_of(targets.begin(), targets.end(), [collider](const auto& t) { return t.get() == collider; }))
        continue;
      targets.emplace_back(collider);
      // A full point ends the search of this step; later points are searched at the next.
      if (targets.size() >= kTargetsPerPoint) return;
    }
  }
}

void Lightning_Ball::Strike() {
  const engine::Vector3 ball = transform().position();
  for (std::size_t i = 0; i < allBallLightning.size(); ++i) {
    BallLightning& lightning = allBallLightning[i];
    std::vector<engine::Ref<engine::Collider2D>>& targets = listAllTargets[i];
    const engine::Vector3 from = lightning.point ? lightning.point->transform().position() : ball;
    std::size_t j = 0;
    // Going backwards, an erased entry does not shift those still to be visited. The newest target
    // gets the first segment: of A, B and C with B dead, C takes segment 0, A segment 1, and
    // segment 2 is hidden.
    for (std::size_t k = targets.size(); k-- > 0;) {
      engine::Collider2D* collider = targets[k].get();
      Obj_Collider* adapter = collider ? Obj_Collider::Of(*collider) : nullptr;
      IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
      // Whether a target is kept is measured from the ball's own position, whereas Search looks
      // around the point.
      const bool struck = target && OwnerAlive(*collider) && collider->gameObject().activeInHierarchy() &&
                          StrikeTargets::PlanarDistance(collider->transform().position(), ball) <= ranger;
      if (!struck) {
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(k));
        continue;
      }
      Damager bolt(damage);
      target->TakeDamage(bolt, false);
      // The blow does not depend on there being a segment to show it.
      if (j < lightning.allLightnings.size() && lightning.allLightnings[j])
        lightning.allLightnings[j]->SetLightning(from, collider->transform().position());
      ++j;
    }
    HideFrom(lightning, j);
  }
}

void Lightning_Ball::HideFrom(BallLightning& ball, std::size_t first) {
  for (std::size_t j = first; j < ball.allLightnings.size(); ++j)
    if (ball.allLightnings[j]) ball.allLightnings[j]->SetLightning();
}
