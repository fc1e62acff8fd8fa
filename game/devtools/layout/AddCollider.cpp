/*
 * Runs one pass over the colliders below this object when the switch is set, giving adapters to
 * those the filter admits.
 */
#include "game/devtools/layout/AddCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Obj_Collider.h"

void AddCollider::Update() {
  if (!work) return;
  // Cleared before the pass, so one setting gives one pass.
  work = false;
  AddAdapters();
}

int AddCollider::AddAdapters() {
  int added = 0;
  for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
    engine::GameObject& object = collider->gameObject();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    const bool onLayer = object.layer() >= 0 && object.layer() < 32 && (filterLayer & (1u << object.layer())) != 0;
    // Looking up the adapter here also covers an object with two colliders: the second finds the
    // one just added.
    if (!onLayer || object.GetComponent<Obj_Collider>()) continue;
    object.AddComponent<Obj_Collider>();
    ++added;
  }
  return added;
}
