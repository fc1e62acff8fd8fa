#pragma once
// The contract of every pooled bullet. A shot:
//
//   engine::GameObject* shot = PoolingManager::GetObject(bltId);      // inactive
//   shot->transform().SetPosition({barrel.x, barrel.y, GameLayer::layerBullet});
//   shot->transform().SetEulerAngles({0, 0, angle});
//   shot->GetComponent<IBullet>()->SetBullet(BulletForceType::Enemy, target, targetLayer,
//       speed, lifetime, angle, onCollision, onDestroy, false);
//   shot->SetActive(true);
//
// Most kinds are armed first and activated after; kinds whose SetBullet starts a timed
// routine must be active first (their shooters activate, then arm). The bullet never
// computes damage: onCollision gets (touched object, bullet position) on a hit and the
// shooter continues with Obj_Collider; onDestroy gets (the bullet, its position) when it
// ends without a hit.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/BulletForceType.h"

namespace engine {
class GameObject;
}

using BulletCallback = std::function<void(engine::GameObject* object, engine::Vector3 position)>;

class IBullet {
 public:
  virtual ~IBullet() = default;
  virtual void SetBullet(BulletForceType force, engine::Ref<engine::Transform> target, engine::LayerMask targetLayer,
                         float startSpeed, float startLifetime, float startAngle, BulletCallback onCollision,
                         BulletCallback onDestroy, bool throughShield) = 0;
  // Out of play at once: back to the pool, no callback, no effect (unless the bullet ignores it).
  virtual void Revoke() = 0;
  virtual BulletForceType GetBulletForce() const = 0;
  // Stands still for good.
  virtual void SetStaticBullet() = 0;
  // Whether shooters activate this kind before arming it: its arming starts routines, which
  // only an active object can run. The others are armed first, then activated.
  virtual bool ActivatesBeforeArming() const { return false; }
};
