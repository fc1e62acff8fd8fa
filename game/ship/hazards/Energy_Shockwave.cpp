/*
 * Finds what lies inside the wave's current circle on every physics step, revoking enemy bullets
 * and damaging targets that have health. Nothing remembers earlier hits, so a target that stays
 * inside for 10 steps is hit 10 times.
 */
#include "game/ship/hazards/Energy_Shockwave.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"

void Energy_Shockwave::CheckBombClearEnemiesCircle() {
  if (!borderPoint) return;
  const engine::Vector3 centre = transform().position();
  // Depth is left out: a border point 3 across and 4 up from the centre gives a radius of 5.
  const float radius =
      engine::Vector2::Distance({centre.x, centre.y}, {borderPoint->position().x, borderPoint->position().y});
  for (engine::Collider2D* other : engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, clearMaskTarget))
    if (&other->gameObject() != &gameObject()) OnTouch(*other);
}

void Energy_Shockwave::OnTouch(engine::Collider2D& other) {
  // OnTouch is public and can be called without the overlap query, so it checks the layer itself.
  if (!IsInLayerMask(other.gameObject(), clearMaskTarget)) return;
  if (auto* bullet = other.gameObject().GetComponent<IBullet>();
      bullet && bullet->GetBulletForce() == BulletForceType::Enemy)
    bullet->Revoke();
  Obj_Collider* adapter = Obj_Collider::Of(other);
  if (!adapter || !adapter->GetIHealth()) return;
  if (IDamageable* target = adapter->GetIDamageable()) {
    Damager hit(damageClear);
    target->TakeDamage(hit, true);
  }
}

void Energy_Shockwave::Spawn(float damage, engine::Vector3 at, int poolId) {
  engine::GameObject* effect = PoolingManager::GetObject(poolId, at);
  if (!effect) return;
  // The damage is set while the effect is still hidden, so the first physics step already uses it.
  // The search includes inactive children for the same reason.
  if (auto* wave = effect->GetComponentInChildren<Energy_Shockwave>(true)) wave->damageClear = damage;
  effect->SetActive(true);
}
