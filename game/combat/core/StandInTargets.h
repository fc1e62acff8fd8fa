#pragma once
// Stand-in characters for tests and benches to aim at; each keeps the damage of every hit it
// takes, in order, in `hits`.
//
//   RecordingTarget   loses health by each hit and is dead at zero
//   DamageProbe       never loses health, so it stays alive however often it is hit
//
//   auto& ship = object.AddComponent<combat_testing::DamageProbe>(1000.f);
#include <vector>

#include "game/combat/core/Damager.h"
#include "game/foundation/pool/Sub_Character.h"

namespace combat_testing {

class RecordingTarget : public Sub_Character {
 public:
  explicit RecordingTarget(float start = 100) : startHealth(start), health(start) {}

  float startHealth;
  float health;
  std::vector<float> hits;

  float GetStartHealth() override { return startHealth; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float amount) override { health += amount; }
  void GainHealth(float amount, float, float) override { health += amount; }
  bool IsAlive() override { return health > 0; }
  void SetDieCallback(DieCallback) override {}
  void TakeDamage(Damager& damager, bool) override {
    hits.push_back(damager.damage);
    health -= damager.damage;
  }
  void Destroyed() override {}
};

class DamageProbe : public RecordingTarget {
 public:
  using RecordingTarget::RecordingTarget;
  void TakeDamage(Damager& damager, bool) override { hits.push_back(damager.damage); }
};

}  // namespace combat_testing
