#pragma once
// What the three homing hazards share: the mover (the enemy's body) they steer, the ship they
// go for, the border whose crossing ends them, and their own death by a hit too big to live.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Enemy_Destroy;

class Homing : public engine::Component {
 public:
  static constexpr float kSelfKill = 9999999;

  engine::Ref<engine::Transform> parentMove;
  engine::Ref<engine::Transform> target;
  engine::Ref<Enemy_Destroy> destroyScript;
  std::array<float, 4> border{-10, 10, -20, 20};  // x min, x max, y min, y max
  bool isChecking = false;

 protected:
  // Ends it (WhenDone) when this object is outside the border; true when it did.
  bool LeftTheBorder();
  // The planar distance from the mover to the ship.
  float DistanceToShip() const;
  // Steps the mover toward the ship by at most `step`, never past it.
  void StepToShip(float step, bool keepZ, float z);
  // Hurts the ship (its adapter on it or a parent) by the scaled `nominal`.
  void HurtShip(float nominal) const;
  // A hit of 9999999 on its own damage interface, so it dies the normal way.
  void KillSelf() const;
};
