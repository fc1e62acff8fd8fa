#pragma once
// Hit interface: what an attacker does to a target. The attacker builds the Damager record
// (the combat code defines it) and hands it over.

class Damager;

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(Damager& damager, bool ignoreInvincible) = 0;
  virtual void Destroyed() = 0;
};
