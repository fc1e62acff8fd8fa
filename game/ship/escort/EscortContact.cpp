/*
 * Builds the list of enemies that outlast a ram, then hands any damage RamContact reports to
 * `onHit`.
 */
#include "game/ship/escort/EscortContact.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "game/ship/core/RamContact.h"

EscortContact::EscortContact(std::vector<int> first) : listStaticOneHitEnemies(std::move(first)) {
  const auto addRange = [this](int from, int to) {
    for (int id = from; id <= to; ++id) listStaticOneHitEnemies.push_back(id);
  };
  // Both ends are included; 30037 and 30039 are not added here.
  addRange(30032, 30036);
  addRange(30038, 30038);
  addRange(30040, 30057);
}

void EscortContact::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Enemy")) return;
  const std::optional<float> damage = RamContact::RamEnemy(other, listStaticOneHitEnemies);
  if (damage && onHit) onHit(*damage);
}
