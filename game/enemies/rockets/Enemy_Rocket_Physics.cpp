/*
 * Filters trigger contacts by tag and adapter, then ends the rocket through the IDamageable behind
 * its own adapter.
 */
#include "game/enemies/rockets/Enemy_Rocket_Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/debug/Debug.h"

void Enemy_Rocket_Physics::Start() { myCol = engine::Ref<Obj_Collider>(GetComponent<Obj_Collider>()); }

void Enemy_Rocket_Physics::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& touched = other.gameObject();
  Morvix::Utility::Debug::Log("other.tag:" + touched.tag());
  if (touched.tag() != "Player" || Obj_Collider::Of(&touched)) return;
  // A contact may come before Start has cached the adapter, so it is looked up again here.
  if (!myCol) myCol = engine::Ref<Obj_Collider>(GetComponent<Obj_Collider>());
  if (IDamageable* self = myCol ? myCol->GetIDamageable() : nullptr) self->Destroyed();
}
