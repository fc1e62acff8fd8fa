/*
 * Works out the cost of touching an enemy from its id, its start health and the caller's list, and
 * destroys it where the id allows.
 */
#include "game/ship/core/RamContact.h"

#include <algorithm>

#include "game/combat/core/Obj_Collider.h"

namespace RamContact {

std::optional<float> RamEnemy(const engine::Collider2D& enemyHitBox, const std::vector<int>& staticEnemies) {
  Obj_Collider* adapter = Obj_Collider::Of(enemyHitBox);
  if (!adapter) return std::nullopt;
  const int id = adapter->GetId();
  IDamageable* damageable = adapter->GetIDamageable();
  IHealth* health = adapter->GetIHealth();
  if (!damageable || !health || id == kHarmlessEnemy) return std::nullopt;
  const bool listed = std::find(staticEnemies.begin(), staticEnemies.end(), id) != staticEnemies.end();
  // Read before Destroyed() runs, so destruction cannot alter the cost. An unlisted enemy with
  // start health 600 costs 100.
  const float damage = listed ? kListedDamage : health->GetStartHealth() / 6;
  if (id >= 1 && id <= kLastDestroyedEnemy && !listed) damageable->Destroyed();
  return damage;
}

}  // namespace RamContact
