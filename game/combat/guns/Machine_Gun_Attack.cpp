/*
 * Runs the gun from FixedUpdate: once its gates are open, Shoot waits out timeToTurn, opens a turn
 * if none is open and hands over to a volley or to one step of a sweep. Both paths wait for
 * timeToShot, send their bullets through FireFrom and report a finished volley or sweep to
 * CountTurn, which closes the turn and sets the next timeToTurn. The deadlines are absolute game
 * times compared once per physics step, so a shot can come up to a step late. Hits and ends of
 * bullets return through callbacks bound to the gun.
 */
#include "game/combat/guns/Machine_Gun_Attack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/Aim.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/GunSchedule.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

void Machine_Gun_Attack::OnEnable() {
  // A schedule found here overwrites the gun's own rates; without one the fields keep the values
  // they had.
  if (const auto data = GunSchedule::Choose(allGunDatas, Stage_Datas::ModeCurrent(), true)) {
    bRate = data->timeShot;
    shotRate = data->timeReload;
    turnRate = data->timeRounds;
    turnNumber = static_cast<float>(data->countMags);
  }
  timeToTurn = 0;
  countTurn = 0;
  bCount = 0;
  inverse = false;
  isStunned = false;
  timeToShot = engine::Time::time() + delayShoot;
  // Computed once per enabling, so a later change of damage has no effect until the gun is enabled
  // again.
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
}

void Machine_Gun_Attack::FixedUpdate() {
  if (!isAttack) return;
  if (typeDelay == TypeDelay::Timer && engine::Time::time() < timeToStart) return;
  if (typeDelay == TypeDelay::Border && IsOutScreen()) return;
  if (isStunned) return;
  Shoot();
}

bool Machine_Gun_Attack::IsOutScreen() {
  BulletScreen::FollowScreenBottom(border, 0);
  return BulletScreen::IsOutside(border, transform().position());
}

void Machine_Gun_Attack::Shoot() {
  if (engine::Time::time() < timeToTurn) return;
  if (!isTurnStarted) {
    isTurnStarted = true;
    // The turn opens as soon as timeToTurn has passed, so eventStart can come well before the
    // first shot, which still waits for timeToShot.
    OnStartTurnShoot();
  }
  if (bRate != 0) BarrelShoot();
  else NormalShoot();
}

void Machine_Gun_Attack::NormalShoot() {
  const double now = engine::Time::time();
  if (isStunned || now < timeToShot) return;
  // Counts from now, not from the old deadline, so time lost while stunned or gated is not made up
  // by a burst.
  timeToShot = now + shotRate;
  PlayShotSound();
  Shooting();
  CountTurn();
}

void Machine_Gun_Attack::Shooting() {
  for (int i = 0; i < BarrelCount(); ++i) {
    engine::Transform& barrel = *parentBarrels->GetChild(i);
    FireFrom(barrel, BarrelAngle(barrel));
  }
}

void Machine_Gun_Attack::BarrelShoot() {
  const double now = engine::Time::time();
  const int n = BarrelCount();
  if (isStunned || now < timeToShot || now < timeToBarrelShot || n == 0) return;
  PlayShotSound();
  // The clamp covers the start value n - 2, which is -1 for a single barrel, and a barrel count
  // that shrinks during a sweep.
  engine::Transform& barrel = *parentBarrels->GetChild(std::clamp(bCount, 0, n - 1));
  float angle = BarrelAngle(barrel);
  if (deltaAngle > 0) angle += engine::Random::Global().Range(-deltaAngle, deltaAngle);
  FireFrom(barrel, angle);
  timeToBarrelShot = now + bRate;

  bool sweepEnded = false;
  if (!inverse) {
    sweepEnded = ++bCount >= n;
  } else {
    // Without isReverse the second pass counts up like the first, so inverse flips but changes
    // nothing.
    bCount += isReverse ? -1 : 1;
    sweepEnded = isReverse ? bCount <= 0 : bCount >= n;
  }
  if (!sweepEnded) return;
  inverse = !inverse;
  timeToShot = now + shotRate;
  // With 4 barrels and isReverse, the way back starts at 2, fires 2 and 1 and ends when bCount
  // reaches 0; barrel 0 then opens the next forward pass.
  bCount = (inverse && isReverse) ? n - 2 : 0;
  CountTurn();
}

void Machine_Gun_Attack::CountTurn() {
  if (!(turnNumber > static_cast<float>(countTurn) && turnNumber > 0)) return;
  // The turn ends on an exact match, so turnNumber has to be a whole number.
  if (static_cast<float>(++countTurn) != turnNumber) return;
  if (isTurnStarted) {
    isTurnStarted = false;
    OnEndTurnShoot();
  }
  countTurn = 0;
  timeToTurn = engine::Time::time() + turnRate;
}

void Machine_Gun_Attack::FireFrom(engine::Transform& barrel, float angle) {
  engine::Transform* grandparent = transform().parent() ? transform().parent()->parent() : nullptr;
  position = barrel.position();
  position.z = GameLayer::layerBullet;
  EnemyShot shot{.id = idBlt,
                 .position = position,
                 .angle = angle,
                 .speed = bltSpeed,
                 .lifetime = bulletLifetime,
                 .targetLayer = targetLayer,
                 .parent = bltPinMap ? grandparent : nullptr};
  shot.onCollision = CallbackTo<&Machine_Gun_Attack::OnBulletNormalCollided>(this);
  shot.onDestroy = CallbackTo<&Machine_Gun_Attack::OnBulletNormalDestroyed>(this);
  bulletObject = shot.Fire();
}

float Machine_Gun_Attack::BarrelAngle(const engine::Transform& barrel) const {
  return fixedAngle ? angleFixed : combat::ZAngle(barrel.rotation());
}

void Machine_Gun_Attack::PlayShotSound() const {
  if (shootAudioClipName != AllClipName::None) Morvix::AudioManager::PlayOneShot(shootAudioClipName, 1);
}

void Machine_Gun_Attack::OnStartTurnShoot() {
  if (eventStart) eventStart();
}

void Machine_Gun_Attack::OnEndTurnShoot() {
  if (eventEnded) eventEnded();
}

void Machine_Gun_Attack::OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos) {
  if (eventBulletDestroyed) eventBulletDestroyed(obj, pos);
}

void Machine_Gun_Attack::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 /*pos*/) {
  Obj_Collider::Damage(obj, damager);
}
