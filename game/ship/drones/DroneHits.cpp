/*
 * Passes a drone's touch on as damage to the target behind the touched object's adapter, after an
 * optional critical roll.
 */
#include "game/ship/drones/DroneHits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace {
constexpr int kAbilityCritical = 24;
}

void DroneHit(engine::GameObject* touched, float damage, bool mayCrit) {
  Obj_Collider* adapter = touched ? Obj_Collider::Of(touched) : nullptr;
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return;
  const auto& count = Player_Get_Datas::abilityCount();
  // The counter is a callable that may be unset; then there is no critical.
  const int crits = mayCrit && count ? count(kAbilityCritical) : 0;
  // The chance grows with the count: at a rate of 5, three give 15 percent.
  if (crits >= 1 &&
      engine::Random::Global().Range(0.f, 100.f) < Player_Get_Datas::abi24CritRate * static_cast<float>(crits)) {
    damage *= kCriticalFactor;
    // The mark is placed before the damage is dealt, one unit lower in z than the target.
    const engine::Vector3 at = adapter->transform().position();
    if (engine::GameObject* mark = PoolingManager::GetObject(kPoolCriticalMark, at - engine::Vector3{0, 0, 1}))
      mark->SetActive(true);
  }
  Damager hit(damage);
  target->TakeDamage(hit, false);
}
