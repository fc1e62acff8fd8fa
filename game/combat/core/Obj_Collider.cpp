/*
 * Resolves a touched object to its owner's interfaces. Of finds the adapter, the getters run Init,
 * which searches the owner on first use, and later calls answer from the cached references. Damage
 * chains these steps for a single hit.
 */
#include "game/combat/core/Obj_Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/pool/IPooling.h"

Obj_Collider* Obj_Collider::Of(const engine::GameObject* object) {
  return object ? object->GetComponent<Obj_Collider>() : nullptr;
}

Obj_Collider* Obj_Collider::Of(const engine::Collider2D& collider) { return Of(&collider.gameObject()); }

bool Obj_Collider::Damage(const engine::GameObject* touched, Damager& damager, bool ignoreInvincible) {
  Obj_Collider* adapter = Of(touched);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return false;
  target->TakeDamage(damager, ignoreInvincible);
  // True means the hit was handed to a target, not that it lost health: a target may ignore the
  // call.
  return true;
}

void Obj_Collider::Init(bool forceinit) {
  if (init && !forceinit) return;
  // Set before the owner is looked for, so a hit box without one also counts as filled and stays
  // empty until Init(true).
  init = true;
  // Everything is cleared first, so a forced call cannot keep an interface or id of the earlier
  // owner that the new one lacks.
  damageable = nullptr;
  health = nullptr;
  alive = nullptr;
  burn = nullptr;
  stun = nullptr;
  invisible = nullptr;
  id = 0;
  engine::Transform* root = rootTransform.get();
  if (!root) return;
  engine::GameObject& owner = root->gameObject();
  damageable = owner.GetComponent<IDamageable>();
  health = owner.GetComponent<IHealth>();
  alive = owner.GetComponent<IAlive>();
  burn = owner.GetComponent<IBurn>();
  if (const IPooling* pooled = owner.GetComponent<IPooling>()) id = pooled->GetID();
  stun = owner.GetComponent<IStun>();
  invisible = owner.GetComponent<IInvisible>();
}

IDamageable* Obj_Collider::GetIDamageable() {
  Init(false);
  return damageable.get();
}

IHealth* Obj_Collider::GetIHealth() {
  Init(false);
  return health.get();
}

IAlive* Obj_Collider::GetIAlive() {
  Init(false);
  return alive.get();
}

IBurn* Obj_Collider::GetIBurn() {
  Init(false);
  return burn.get();
}

IStun* Obj_Collider::GetIStun() {
  Init(false);
  return stun.get();
}

IInvisible* Obj_Collider::GetIInvisible() {
  Init(false);
  return invisible.get();
}

int Obj_Collider::GetId() {
  Init(false);
  return id;
}

engine::Transform* Obj_Collider::GetRootTransform() {
  Init(false);
  // Read directly, not from the cache: after rootTransform is re-pointed this gives the new owner
  // at once, while the interfaces stay with the old one until Init(true).
  return rootTransform.get();
}
