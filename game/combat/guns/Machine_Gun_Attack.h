#pragma once
// The machine gun: in turns, fires volleys from all its barrels (bRate 0) or sweeps across
// them one barrel every bRate seconds, back and forth with isReverse, pausing shotRate after
// each volley or sweep and turnRate after each turn of turnNumber of them. A Border gun
// holds its fire while it lies outside its border; a Timer gun until timeToStart.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/guns/GunData.h"
#include "game/foundation/audio/AllClipName.h"

class Machine_Gun_Attack : public engine::Component {
 public:
  enum class TypeDelay : int { Border = 0, Timer = 1 };

  // ---- template ----
  engine::Ref<engine::Transform> parentBarrels;  // its children are the barrels, in order
  BulletCallback eventBulletDestroyed;           // a bullet ended without hitting
  bool isAttack = false;
  bool bltPinMap = false;
  float delayShoot = 1;
  TypeDelay typeDelay = TypeDelay::Border;
  float shotRate = 0.5f;
  float bRate = 0;  // seconds between barrels of a sweep; 0: volleys
  float turnRate = 3;
  float turnNumber = 0;  // volleys or sweeps per turn; 0 or less: one endless turn
  float bltSpeed = 0;
  int idBlt = 0;
  float bulletLifetime = 5;
  engine::LayerMask targetLayer = 0;
  bool fixedAngle = false;
  float angleFixed = -90;
  bool isReverse = false;
  float deltaAngle = 0;  // random spread of sweep shots, degrees either way
  float damage = 0;
  // timeShot -> bRate, timeReload -> shotRate, timeRounds -> turnRate, countMags -> turnNumber.
  std::vector<GunData> allGunDatas;

  // ---- state ----
  double timeToShot = 0, timeToTurn = 0;
  int countTurn = 0;
  engine::Ref<engine::GameObject> bulletObject;
  engine::Vector3 position;
  double timeToBarrelShot = 0;
  int bCount = 0;        // the next barrel of a sweep
  bool inverse = false;  // the sweep runs backward
  double timeToStart = 0;
  bool isTurnStarted = false;
  Damager damager{0};
  bool isStunned = false;  // set by the enemy's stun

  std::function<void()> eventStart, eventEnded;           // a turn began, a turn ended
  std::array<float, 4> border{-5.4f, 5.4f, -9.6f, 9.6f};  // left x, right x, bottom y, top y
  AllClipName shootAudioClipName = AllClipName::None;

  // One volley from all barrels.
  void Shooting();
  virtual void OnStartTurnShoot();
  virtual void OnEndTurnShoot();

  void OnEnable() override;
  void FixedUpdate() override;

 protected:
  // Outside the border (whose bottom first drops to the lowest visible y).
  bool IsOutScreen();
  void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);
  // A hit of the gun's bullets: the damage record built when the gun was enabled.
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);

 private:
  void Shoot();
  void NormalShoot();
  void BarrelShoot();
  void CountTurn();
  // Fires one bullet from `barrel` at `angle`.
  void FireFrom(engine::Transform& barrel, float angle);
  float BarrelAngle(const engine::Transform& barrel) const;
  int BarrelCount() const { return parentBarrels ? parentBarrels->childCount() : 0; }
  void PlayShotSound() const;
};
