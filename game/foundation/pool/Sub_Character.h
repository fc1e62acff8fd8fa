#pragma once
// Pooled base of the player ship, the enemies and the shields: the hit interfaces, each
// left to the character to implement.
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/Sub_Object.h"

class Sub_Character : public Sub_Object, public IHealth, public IAlive, public IDamageable {
 public:
  float GetStartHealth() override = 0;
  float GetCurrentHealth() override = 0;
  void GainHealth(float amount) override = 0;
  void GainHealth(float amount, float addOverTime, float addTime) override = 0;
  // Health left; hides engine::Object::IsAlive, which tells whether the object still exists.
  bool IsAlive() override = 0;
  void SetDieCallback(DieCallback callback) override = 0;
  void TakeDamage(Damager& damager, bool ignoreInvincible) override = 0;
  void Destroyed() override = 0;
};
