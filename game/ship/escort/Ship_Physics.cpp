#include "game/ship/escort/Ship_Physics.h"

#include <numeric>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/ship/core/RamContact.h"

Ship_Physics::Ship_Physics() {
  listStaticOneHitEnemies = {30015, 30016, 30029};
  listStaticOneHitEnemies.resize(3 + 5);
  std::iota(listStaticOneHitEnemies.begin() + 3, listStaticOneHitEnemies.end(), 30032);
  listStaticOneHitEnemies.push_back(30038);
  const std::size_t from = listStaticOneHitEnemies.size();
  listStaticOneHitEnemies.resize(from + 18);
  std::iota(listStaticOneHitEnemies.begin() + static_cast<std::ptrdiff_t>(from), listStaticOneHitEnemies.end(), 30040);
}

void Ship_Physics::ActiveCollider(bool active) {
  for (const auto& box : allHitBoxes)
    if (box) box->SetEnabled(active);
}

void Ship_Physics::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Enemy")) return;
  const std::optional<float> damage = RamContact::RamEnemy(other, listStaticOneHitEnemies);
  if (damage && onHit) onHit(*damage);
}
