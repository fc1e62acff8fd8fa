#pragma once
// Hit interface: set the target burning.
class Damager;

class IBurn {
 public:
  virtual ~IBurn() = default;
  // Burns for `duration` seconds at `damager`'s damage times `burnDamage`.
  virtual void Burn(Damager& damager, float burnDamage, float duration) = 0;
};
