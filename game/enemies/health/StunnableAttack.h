#pragma once
// An enemy attack that the enemy's stun can hold: while isStunned it does not fire.
class StunnableAttack {
 public:
  virtual ~StunnableAttack() = default;
  bool isStunned = false;
};
