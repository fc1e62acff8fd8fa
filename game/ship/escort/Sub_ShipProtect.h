#pragma once
// The escort's door for attackers and zones: hits, health and zone reports go to the
// ShipProtect of the same object; with it gone, hits do nothing and health reads 0.
#include "game/combat/core/IInvisible.h"
#include "game/foundation/pool/Sub_Character.h"
#include "game/ship/escort/ShipProtect.h"

class Sub_ShipProtect : public Sub_Character, public IInvisible {
 public:
  engine::Ref<Astrapod::ShipProtect> ship;

  void Awake() override;

  float GetStartHealth() override;
  float GetCurrentHealth() override;
  void GainHealth(float amount) override;
  void GainHealth(float amount, float addOverTime, float addTime) override;
  // Alive while the escort flies with health left.
  bool IsAlive() override;
  void SetDieCallback(DieCallback) override {}  // the escort keeps no death callback
  void TakeDamage(Damager& damager, bool ignoreInvincible) override;
  void Destroyed() override {}

  void SetInvisible(engine::GameObject* zone, bool invisible, bool heal) override;
};
