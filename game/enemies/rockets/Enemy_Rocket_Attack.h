#pragma once
// A rocket launcher gun: after `timeDelay` from each enable it fires a volley of targeted
// bullets from every barrel each `shotRate`, `turnNumber` volleys a turn (0: one endless
// turn), `turnRate` between turns. Holds fire while stunned or not attacking.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/enemies/health/StunnableAttack.h"
#include "game/foundation/audio/AllClipName.h"

class Enemy_Rocket_Attack : public engine::Component, public StunnableAttack {
 public:
  AllClipName shootAudioClipName = AllClipName::None;
  engine::Ref<engine::Transform> parentBarrels;
  bool bltPinMap = false;
  bool isAttack = false;
  engine::Ref<engine::GameObject> bulletObject;
  engine::Vector3 position;
  double timeToShot = 0, timeToTurn = 0;
  int countTurn = 0;
  float shotRate = 0.5f;
  float turnRate = 3;
  float turnNumber = 0;
  float bltSpeed = 0;
  int idBlt = 0;
  float bulletLifetime = 5;
  engine::LayerMask targetLayer = 0;
  bool fixedAngle = false;
  float angleFixed = -90;
  float timeDelay = 3;
  double timeDelayed = 0;
  float damage = 0;
  bool isTurnStarted = false;

  virtual void OnStartTurnShoot() {}
  virtual void OnEndTurnShoot() {}
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);
  void OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3) {}

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Shoot();
  void FireFrom(engine::Transform& barrel);
};
