#pragma once
// Base of every bullet: keeps what SetBullet hands over and answers the side and target layer.
#include "game/combat/bullets/BulletInfo.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/bullets/IGetTargetLayer.h"
#include "game/foundation/pool/Sub_Object.h"

class Bullet_Object : public Sub_Object, public IBullet, public IGetTargetLayer {
 public:
  BulletInfo bulletInfo;
  bool igroneRevoke = false;  // template: the bullet survives Revoke
  engine::Ref<engine::Transform> target;
  BulletCallback onCollision;  // replacing it while the bullet flies redirects its later hits
  BulletCallback onDestroy;
  BulletForceType force = BulletForceType::Enemy;

  // Stores target, side, the launch values and the callbacks; throughShield is the kinds'.
  void SetBullet(BulletForceType force, engine::Ref<engine::Transform> target, engine::LayerMask targetLayer,
                 float startSpeed, float startLifetime, float startAngle, BulletCallback onCollision,
                 BulletCallback onDestroy, bool throughShield) override;
  void Revoke() override;
  void SetStaticBullet() override {}
  engine::LayerMask GetTargetLayer() const final { return bulletInfo.targetLayer; }
  BulletForceType GetBulletForce() const final { return force; }

 protected:
  // Back to the pool (or only deactivated when the object has no pool id).
  void ReturnToPool();
  // Takes the effect of pool id `id` at `at` and shows it; nothing for an id without a template.
  static void ShowPooledEffect(int id, engine::Vector3 at);
};
