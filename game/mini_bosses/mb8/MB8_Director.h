#pragma once
// Mini-boss 8. At the end of the frame's warning two routines start. The main one plays the
// frame's entry, waits 1 s and cycles: the gun bank for 4 s; the big centre gun aimed at the
// ship for five shots; three volleys of twenty big bullets sprayed downward at random angles
// and speeds. The side one, 5 s after the warning and then every 11.05 s, places three sweeps
// at the ship's height and fires three volleys from its fixed barrels (which do no damage).
// Its clips' OnStartAttack fires one more big-gun shot. The part's death ends both and runs
// the common end without the boss-death sound.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

struct EnemyShot;
class Gun_Attack;
class Gun_RandomAngle_Attack;

class MB8_Director : public MiniBossPathDirector {
 public:
  static constexpr int kRandomBullet = 80112, kSideBullet = 80113, kSweepId = 90043;
  static constexpr float kDamage = 350;
  static constexpr int kVolleyBullets = 20;
  static constexpr float kSideSpeed = 10, kSideLifetime = 1, kRandomLifetime = 5;
  static constexpr float kFakeTargetAbove = 4;  // "TagetFake": this far above the screen's bottom

  std::vector<engine::Ref<engine::GameObject>> allGunAttacks1;  // the bank of the main cycle
  // Fired shot by shot from its first child; the aim on its own object turns it.
  engine::Ref<Gun_Attack> gunBigCenter;
  engine::Ref<Gun_RandomAngle_Attack> gunRandomBigCenter;  // its first child: where the volleys leave
  // A second aim whose target is the fixed point "TagetFake" (not the body's `lookatPlayer`).
  engine::Ref<Enemy_LookAtPlayer> lookAtPlayer;
  std::vector<engine::Ref<engine::Transform>> bltPoints;  // the side volleys' barrels
  engine::LayerMask targetLayer = 0;

  // The angle of a random-volley bullet for draw k of Range(-10, 11).
  static float VolleyAngle(int k) { return 5.f * static_cast<float>(k) - 180; }

  void Awake() override;
  void OnAttackStartEvent() override;
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);
  void OnBulletDestroy(engine::GameObject* obj, engine::Vector3 pos);
  void OnGunDie(engine::GameObject& part) override;

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack1();
  engine::Routine BossAttack2();
  engine::Routine AttackCall();
  void ShootBig();
  // A bullet of `id` from `from`'s place at the bullet depth, on `targetLayer`.
  EnemyShot Shot(int id, const engine::Transform& from, float angle, float speed, float lifetime) const;
  void RandomVolley();
  void SideVolley();
  void ActiveGuns(bool active);
  Enemy_LookAtPlayer* BigGunAim() const;
};
