#pragma once
// Hit interface: full and current health, and healing. Implemented by Sub_Character and
// used by attackers and pick-ups through a hit box's owner.

class IHealth {
 public:
  virtual ~IHealth() = default;
  virtual float GetStartHealth() = 0;
  virtual float GetCurrentHealth() = 0;
  virtual void GainHealth(float amount) = 0;
  // Heals `amount` at once and `addOverTime` spread over `addTime` seconds.
  virtual void GainHealth(float amount, float addOverTime, float addTime) = 0;
};
