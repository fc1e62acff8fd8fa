#pragma once
// Base of every bullet: keeps what SetBullet hands over and answers the side and target layer.
#include "game/combat/bullets/BulletInfo.h"
#include "game/combat/bullets/IGetTargetLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/PooledEffect.h"
#include "game/foundation/pool/Sub_Object.h"

class Bullet_Object : public Sub_Object, public IBullet, public IGetTargetLayer {
 public:
  BulletInfo bulletInfo;
  engine::Ref<engine::Transform> target;
  BulletCallback onCollision;  // replacing it while the bullet flies redirects its later hits
  BulletCallback onDestroy;
  BulletForceType force = BulletForceType::Enemy;
  bool throughShield = false;  // shields do not stop it (for the kinds that test hits)
  bool igroneRevoke = false;   // template: the bullet survives Revoke

  // Stores target, side, the launch values, the callbacks and throughShield, then calls
  // OnSetBullet. Kinds arm themselves in OnSetBullet, not here.
  void SetBullet(BulletForceType force, engine::Ref<engine::Transform> target, engine::LayerMask targetLayer,
                 float startSpeed, float startLifetime, float startAngle, BulletCallback onCollision,
                 BulletCallback onDestroy, bool throughShield) override;
  void Revoke() override;
  void SetStaticBullet() override {}
  engine::LayerMask GetTargetLayer() const final { return bulletInfo.targetLayer; }
  BulletForceType GetBulletForce() const final { return force; }

 protected:
  // Runs at the end of every SetBullet, once all it hands over is stored (bulletInfo, target,
  // force, callbacks, throughShield): a kind arms itself here from those fields. An override
  // calls its base's OnSetBullet first, so each level arms on top of the one below.
  virtual void OnSetBullet() {}
  // Back to the pool (or only deactivated when the object has no pool id).
  void ReturnToPool();
};
