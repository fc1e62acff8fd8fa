#pragma once
// One hit: the damage the attacker has already worked out, and who to tell when the hit kills.
//
//   Damager hit(Enemy_Get_Datas::GetDamagePowered(bltDamage));
//   if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(hit, false);
#include <functional>
#include <utility>

namespace engine {
class GameObject;
}

class Damager {
 public:
  using KillEvent = std::function<void(engine::GameObject& victim)>;

  float damage = 0;
  KillEvent killEvent;  // may be empty; the target calls it with itself when this hit kills it

  explicit Damager(float damage, KillEvent killEvent = {}) : damage(damage), killEvent(std::move(killEvent)) {}
};
