/*
 * Decides through the hit box's adapter whether a shot may pick a collider, giving false at the
 * first test that fails and asking for the alive state last.
 */
#include "game/combat/targets/EnemyTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Obj_Collider.h"

namespace combat {

bool IsLiveEnemyTarget(const engine::Collider2D& collider, std::span<const int> ignoredIds) {
  Obj_Collider* adapter = Obj_Collider::Of(collider);
  if (!adapter || collider.gameObject().CompareTag("Shield")) return false;
  // Either interface may be missing on the owner; checking here keeps the last line from calling
  // through null.
  IAlive* alive = adapter->GetIAlive();
  if (!alive || !adapter->GetIDamageable()) return false;
  if (std::find(ignoredIds.begin(), ignoredIds.end(), adapter->GetId()) != ignoredIds.end()) return false;
  return alive->IsAlive();
}

}  // namespace combat
