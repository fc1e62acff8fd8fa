#pragma once
// Mini-boss 15: hand guns that turn and laser beams. Its hit boxes are off through a warning
// that starts 10 s late; after "Appear" it slides fast onto its path and runs two routines:
// a body spray of 6 s with pauses, every second pause bringing four volleys of its mixed guns,
// and a hand-gun routine that twice aims the hand guns and fires a rapid stream and heavy
// shots, then turns everything to rest and fires its lasers for 6 s ("Attack"). The part's
// death stops every routine (lasers that are on stay on) and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class MB15_Director : public MiniBossPathDirector {
 public:
  static constexpr float kLifetime = 8, kSpraySeconds = 6, kLaserSeconds = 6;

  std::vector<engine::Ref<engine::GameObject>> laserGuns;  // each holds a Beam on itself or below
  float laserDamage = 50;
  Damager laserDamager{0};  // scaled once, when the director is made
  engine::LayerMask targetLayer = 0;
  engine::Ref<engine::Transform> pointAttack1;  // the body spray's muzzle
  int bltAttack1 = 80206;
  float damageBltAttack1 = 350;
  std::vector<engine::Ref<Enemy_LookAtPlayer>> allGunRotate;  // the hand guns' mounts
  std::vector<engine::Ref<engine::Transform>> handGunAuto;    // the rapid stream's muzzles
  int bltGunAuto = 80212;
  float damageBltGunAuto = 600;
  std::vector<engine::Ref<engine::Transform>> handBigGun;  // the heavy shots' muzzles
  int bltBigGun = 80213;
  float damageBltBigGun = 800;
  engine::Ref<engine::Transform> mixGunPoint1;                  // its children are muzzles
  std::vector<engine::Ref<engine::Transform>> allMixGunPoint2;  // groups of muzzles
  std::vector<int> bltMixGun2{80217, 80218};                    // per group
  float damageBltMix2 = 450;

  // The part's death: everything stops, the common end.
  void OnGunDie(engine::GameObject&) override { EndOnPartDeath({}); }
  void Awake() override;
  void OnLaserImpact(engine::Transform& target);

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
  engine::Routine IEAttack1();
  engine::Routine IEControlHandGun();
  engine::Routine IEGunAutoAttack();
  engine::Routine IEBigGunAttack();
  engine::Routine IEMixGun();
  engine::Routine IEMixGunAttack1();
  engine::Routine IEMixGunAttack2();
  // A rapid bullet from `muzzle`, its angle off by up to 2 degrees.
  void FireRapid(const engine::Transform& muzzle);
  void SetLasers(bool on);
};
