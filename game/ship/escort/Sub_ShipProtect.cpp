/*
 * Passes calls on to the ShipProtect that Awake finds on the same object; without one, reads give
 * 0 or false and the other calls do nothing.
 */
#include "game/ship/escort/Sub_ShipProtect.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"

void Sub_ShipProtect::Awake() {
  if (auto* found = GetComponent<Astrapod::ShipProtect>()) ship = *found;
}

float Sub_ShipProtect::GetStartHealth() { return ship ? ship->hpMax : 0; }

float Sub_ShipProtect::GetCurrentHealth() { return ship ? ship->hpCrt : 0; }

void Sub_ShipProtect::GainHealth(float amount) {
  if (ship) ship->GainHealth(amount);
}

// Only the immediate amount counts: (500, 200, 3) heals 500 at once and nothing later.
void Sub_ShipProtect::GainHealth(float amount, float /*addOverTime*/, float /*addTime*/) { GainHealth(amount); }

bool Sub_ShipProtect::IsAlive() { return ship && ship->gameObject().activeInHierarchy() && ship->hpCrt > 0; }

void Sub_ShipProtect::TakeDamage(Damager& damager, bool /*ignoreInvincible*/) {
  if (ship) ship->TakeDamage(damager.damage);
}

void Sub_ShipProtect::SetInvisible(engine::GameObject* zone, bool invisible, bool heal) {
  if (ship) ship->SetInvisible(zone, invisible, heal);
}
