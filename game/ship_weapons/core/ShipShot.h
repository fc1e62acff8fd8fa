#pragma once
// Fires one pooled ship bullet: taken from the pool (nothing without a template or without
// IBullet), placed and turned to its angle, armed as an ally bullet and activated in the
// order its kind wants. Ship bullets fly along their own up axis: angle 0 is straight up.
//
//   ShipShot::Fire({idBlt, at, angle, speed, 2, targetLayer}, hit);
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"

namespace engine {
class GameObject;
}

struct ShipShot {
  int id = 0;
  engine::Vector3 position;
  float angle = 0;  // degrees, 0 straight up the screen
  float speed = 0;
  float lifetime = 0;
  engine::LayerMask targetLayer = 0;
  engine::Ref<engine::Transform> target;
  bool throughShield = false;

  // The fired bullet's object, or nullptr when none could be fired.
  static engine::GameObject* Fire(const ShipShot& shot, BulletCallback onCollision, BulletCallback onDestroy = {});
};
