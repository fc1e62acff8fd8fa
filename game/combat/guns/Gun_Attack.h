#pragma once
// The magazine gun of enemies, mini-bosses and boss parts: fires pooled bullets from its
// barrels in shots, magazines and rounds. The schedule is the GunData of the stage's
// difficulty mode, stretched by the run's slower enemy fire; an attack gate and the enemy's
// stun hold it back. Auto guns fire by themselves, Sync guns in rounds their enemy's
// animation releases (startEvent, then ReadyToShoot), Passive guns only through ShootOnBarrel.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/BulletForceType.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/ICanAttack.h"
#include "game/combat/guns/GunData.h"
#include "game/foundation/audio/AllClipName.h"

class Gun_Attack : public engine::Component {
 public:
  // ---- template ----
  engine::Ref<engine::GameObject> iCanAttackParent;
  float timeStart = 1;
  GunType gunType = GunType::None;
  engine::Ref<engine::Transform> parentBarrels;  // its children are the barrels, in order
  std::vector<GunData> allGunDatas{kDefaultGunData};
  BulletForceType forceType = BulletForceType::Enemy;
  engine::LayerMask targetLayer = 0;
  int bltId = 0;
  float bltSpeed = 0;
  float bltLifetime = 5;
  float bltDamage = 0;
  bool bltPinToMap = false;
  AllClipName shootAudioClipName = AllClipName::None;

  // ---- the schedule in use ----
  int countShots = 0;
  float timeShot = 0;
  float timeReload = 0.5f;
  float timeRounds = 3;
  int countMags = 0;
  bool infinityRounds = false;

  engine::Ref<ICanAttack> iCanAttack;
  double timeToStart = 0, timeToShot = 0, timeToReload = 0, timeToRounds = 0;
  int countOfMags = 0;  // magazines fired in this round
  int countOfBlts = 0;  // bullets fired in this magazine
  engine::Ref<engine::GameObject> goBlt;
  Damager bltDamager{0};
  engine::Vector3 position;
  engine::Vector3 eulerAngles;
  IBullet* iBlt = nullptr;  // of goBlt
  bool isStunned = false;   // set by the enemy's stun

  std::function<void(bool)> startEvent;  // a synchronised round asks to start
  std::function<void()> shotEvent, magStartEvent, magEndedEvent, roundEndedEvent;
  std::function<void(engine::Vector3)> onBulletDestroyed;  // a bullet ended or hit
  BulletCallback onBulletNormalDestroyed;                  // a bullet ended without hitting

  bool isRoundStart = false;
  bool isReadyToShoot = false;
  bool isAuto = true;

  void StartSyncAttack(bool infinityRound);
  void StopSyncAttack() { isReadyToShoot = false; }
  void ReadyToShoot() { isReadyToShoot = true; }
  void StopAutoAttack() { isAuto = false; }
  void ResumeAutoAttack() { isAuto = true; }
  // Sound, then Shoot: how Passive guns fire.
  void ShootOnBarrel(engine::Transform* barrel);
  void ShootDefault();

  virtual void MagEnded();
  virtual void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 protected:
  virtual void Shoot(engine::Transform* barrel);
  // The schedule an enabling takes: the entry of the stage's difficulty mode, stretched by the
  // run's slower enemy fire.
  virtual std::optional<GunData> ChooseSchedule() const;
  // The damage of each bullet, worked out at every enabling.
  virtual float BulletDamage() const;
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);

  // Takes, places, arms and activates one bullet; keeps it in goBlt / iBlt.
  void Fire(int id, engine::Transform& barrel, float angle, engine::Ref<engine::Transform> target);
  // Fires `id` from the barrel at its z rotation plus a random angle from leftAngle to
  // rightAngle (both included), without a target.
  void FireSpread(int id, engine::Transform& barrel, float leftAngle, float rightAngle);
  // The stage's ship for enemy bullets, else nothing.
  engine::Ref<engine::Transform> DefaultTarget() const;
  engine::Transform* Barrel(int index) const;
  int BarrelCount() const;
  void PlayShotSound() const;

 private:
  void GunAttack();
  void SyncAttack();
  void AutoAttack();
};
