#pragma once
// One pooled bullet fired by an enemy weapon: taken by pool id, attached (optionally),
// placed and turned, armed with SetBullet and only then activated (activated first for the
// kinds that ask, `IBullet::ActivatesBeforeArming`).
//
//   EnemyShot shot{bltId, {x, y, GameLayer::layerBullet}, angle, speed, lifetime};
//   shot.onCollision = ...; shot.Fire();
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"

struct EnemyShot {
  int id = 0;
  engine::Vector3 position;
  float angle = 0;  // z rotation and flight angle
  float speed = 0;
  float lifetime = 0;
  engine::LayerMask targetLayer = 0;
  engine::Ref<engine::Transform> target;
  engine::Transform* parent = nullptr;  // attached here first when set
  BulletCallback onCollision;
  BulletCallback onDestroy;
  bool throughShield = false;
  BulletForceType force = BulletForceType::Enemy;

  std::optional<engine::Quaternion> rotation;  // the bullet's turn; else (0, 0, angle)

  // The fired bullet's object; nullptr (nothing fired) when the id has no template or its
  // object has no IBullet (such an object is taken and left inactive).
  engine::GameObject* Fire() const;
  // `count` copies of this shot, copy i at firstAngle + stepAngle x i, each placed `radius`
  // from `position` along its own flight direction.
  void FireFan(int count, float firstAngle, float stepAngle, float radius = 0) const;
};

// A bullet callback that reaches `self`'s member while `self` lives, and nothing after. The
// member is part of the callback's type, so the callback holds only the handle and fits in the
// function's own space: arming a bullet with its callbacks allocates nothing.
template <auto Member, class C>
BulletCallback CallbackTo(C* self) {
  return [ref = engine::Ref<C>(self)](engine::GameObject* o, engine::Vector3 p) {
    if (C* live = ref.get()) (live->*Member)(o, p);
  };
}
