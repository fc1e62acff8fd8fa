#pragma once
// The ship side's one way to fire a pooled bullet (its gun, the drones and the skills):
//
//   LaunchAllyBullet(88012, muzzle, 0, {.speed = 22, .lifetime = 1.2f, .targetLayer = enemies, .onHit = hurt});
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"

struct AllyShot {
  float speed = 0;
  float lifetime = 0;
  engine::LayerMask targetLayer = 0;
  BulletCallback onHit;
  BulletCallback onEnd;
  bool throughShield = false;
};

// Takes bullet `poolId` from the pool, places it at `at` turned by `angle`, arms it as an ally
// bullet and shows it. False when the pool gives nothing with a bullet interface (skipped).
bool LaunchAllyBullet(int poolId, engine::Vector3 at, float angle, const AllyShot& shot);
