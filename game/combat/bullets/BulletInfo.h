#pragma once
// What a bullet is launched with.
#include "engine/physics/CollisionMatrix.h"

class BulletInfo {
 public:
  engine::LayerMask targetLayer = 0;  // what the bullet may hit
  float startSpeed = 0;               // units per second
  float startLifetime = 0;            // seconds
  float startAngle = 0;               // degrees about z; 0 flies up (see BulletAngle.h)

  BulletInfo() = default;
  BulletInfo(engine::LayerMask targetLayer, float startSpeed, float startLifetime, float startAngle)
      : targetLayer(targetLayer), startSpeed(startSpeed), startLifetime(startLifetime), startAngle(startAngle) {}
};
