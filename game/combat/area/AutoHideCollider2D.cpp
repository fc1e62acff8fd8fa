/*
 * Closes the attack gate on each enabling and opens it at the first trigger contact with the
 * camera's area. Awake looks the gate up once, so parent must be set before then.
 */
#include "game/combat/area/AutoHideCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void AutoHideCollider2D::Awake() {
  if (parent) iCanAttack = parent->GetComponent<ICanAttack>();
}

void AutoHideCollider2D::OnEnable() {
  if (iCanAttack) iCanAttack->SetIsCanAttack(false);
}

void AutoHideCollider2D::OnTriggerStay2D(engine::Collider2D& other) {
  if (!iCanAttack || iCanAttack->IsCanAttack()) return;
  if (other.gameObject().tag() == "MainCamera") iCanAttack->SetIsCanAttack(true);
}
