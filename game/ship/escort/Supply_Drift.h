#pragma once
// How the supply crate comes down the stage: the spawner places it like an enemy
// (ITransform), it sinks at `speed` units per second of game time, upright, and when it
// leaves the bottom of the screen uncollected it goes back to the pool and posts
// OnPoolEnemy, so the end of the stage does not wait for it.
#include "engine/core/Component.h"
#include "game/enemies/hub/ITransform.h"

class Supply_Drift : public engine::Component, public ITransform {
 public:
  static constexpr float kExitY = -17.5f;  // below the lowest visible edge, -15.24

  static constexpr float kSpeed = 1.2f;

  float speed = kSpeed;

  void SetPosition(float x, float y, float z) override;
  void SetAngle(float) override {}  // the crate stays upright
  void SetPositionAndAngle(float x, float y, float z, float degrees) override;

  void Update() override;
};
