#pragma once
// Hit interface: whether the owner may attack and, for an enemy, be hurt.
class ICanAttack {
 public:
  virtual ~ICanAttack() = default;
  virtual bool IsCanAttack() = 0;
  virtual void SetIsCanAttack(bool canAttack) = 0;
};
