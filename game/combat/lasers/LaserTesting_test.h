#pragma once
// Test helpers for the lasers and plasma guns: a headless run and targets on one layer whose
// owners add up the damage they take.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"

namespace laser_testing {

inline constexpr int kTargetLayer = 8;
inline constexpr engine::LayerMask kTargetMask = engine::LayerMask{1} << kTargetLayer;

class DamageMeter : public engine::Component, public IDamageable {
 public:
  float taken = 0;
  int hits = 0;
  void TakeDamage(Damager& damager, bool ignoreInvincible) override {
    EXPECT_FALSE(ignoreInvincible);
    EXPECT_FALSE(damager.killEvent);
    taken += damager.damage;
    ++hits;
  }
  void Destroyed() override {}
};

// A trigger box on the target layer; with `damageable` it has an adapter to a DamageMeter.
inline engine::GameObject& Target(const std::string& name, engine::Vector2 at, engine::Vector2 size = {1, 1},
                                  bool damageable = true, const std::string& tag = "Untagged") {
  engine::GameObject& box = engine::testing::Placed(name, at, 0, kTargetLayer);
  box.SetTag(tag);
  engine::testing::AddBox(box, size, true);
  if (damageable) {
    box.AddComponent<DamageMeter>();
    box.AddComponent<Obj_Collider>().rootTransform = &box.transform();
  }
  return box;
}

inline DamageMeter& Meter(engine::GameObject& target) { return *target.GetComponent<DamageMeter>(); }

}  // namespace laser_testing
