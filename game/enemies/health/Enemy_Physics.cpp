/*
 * Gathers an enemy's colliders and switches them all together.
 */
#include "game/enemies/health/Enemy_Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void Enemy_Physics::Awake() {
  if (autoCacheColliders) GetListColliders();
}

void Enemy_Physics::GetListColliders() {
  // Gathering again starts from an empty list, so no collider is listed twice, and entries added
  // by other means are dropped.
  allColliders.clear();
  for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
    allColliders.emplace_back(collider);
}

void Enemy_Physics::SetInvisible(bool invisible) {
  for (const auto& collider : allColliders)
    if (collider) collider->SetEnabled(!invisible);
}
