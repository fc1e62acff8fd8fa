#pragma once
// Stops an enemy's guns, machine guns and rocket launchers for a while and shows the stun
// effect (pool 90034) on it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Gun_Attack;
class Machine_Gun_Attack;
class StunnableAttack;

class Enemy_Stun : public engine::Component {
 public:
  static constexpr int kStunEffectId = 90034;

  std::vector<engine::Ref<Gun_Attack>> allCanStunGunAttacks;
  std::vector<engine::Ref<Machine_Gun_Attack>> allCanStunMachineGunAttacks;
  std::vector<engine::Ref<StunnableAttack>> allCanStunRocketAttacks;
  double duration = 0;  // game time at which the stun ends
  bool stunned = false;
  engine::Ref<engine::GameObject> stunObject;

  // A new life: finds the attacks among the active children, not stunned, no effect held.
  void Init();
  // Stunned until now + `seconds` (a new stun replaces the end time, also with a shorter one).
  void Stun(float seconds);

  void FixedUpdate() override;

 private:
  void SetStunned(bool value);
  void ReleaseEffect();
};
