#pragma once
// The hit interfaces of a part that takes hits without health: it is always alive, shows a
// fixed health, ignores die callbacks, heals nothing and is never destroyed. What a hit does
// is the part's own (OnHit).
#include "game/foundation/pool/Sub_Character.h"

class HitOnlyPart : public Sub_Character {
 public:
  explicit HitOnlyPart(float shownHealth) : shownHealth_(shownHealth) {}

  float GetStartHealth() override { return shownHealth_; }
  float GetCurrentHealth() override { return shownHealth_; }
  void GainHealth(float) override {}
  void GainHealth(float, float, float) override {}
  bool IsAlive() override { return true; }
  void SetDieCallback(DieCallback) override {}
  void TakeDamage(Damager&, bool) override { OnHit(); }
  void Destroyed() override {}

 protected:
  virtual void OnHit() = 0;

 private:
  float shownHealth_;
};
