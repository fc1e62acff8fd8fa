/*
 * Runs a gun's schedule on the physics step and turns its shots into pooled bullets. FixedUpdate
 * checks the start delay, the gate and the stun, GunAttack checks the pauses, and AutoAttack
 * fires, directly or through SyncAttack's release. Shots pass through Shoot to Fire, which arms
 * the bullet with callbacks into this gun, and MagEnded sets the next pauses. The waits are
 * absolute times kept in the timeTo fields.
 */
#include "game/combat/guns/Gun_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/Aim.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/GunSchedule.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

void Gun_Attack::Awake() {
  if (iCanAttackParent) iCanAttack = iCanAttackParent->GetComponent<ICanAttack>();
}

// Starts the schedule afresh, with its first shot held until timeStart has passed. An empty table
// leaves the schedule fields at their present values.
void Gun_Attack::OnEnable() {
  isStunned = false;
  if (const auto data = ChooseSchedule()) {
    countShots = data->countShots;
    timeShot = data->timeShot;
    timeReload = data->timeReload;
    timeRounds = data->timeRounds;
    countMags = data->countMags;
  }
  countOfBlts = 0;
  timeToShot = timeToReload = timeToRounds = 0;
  countOfMags = 0;
  timeToStart = engine::Time::time() + timeStart;
  bltDamager = Damager(BulletDamage());
}

std::optional<GunData> Gun_Attack::ChooseSchedule() const {
  return GunSchedule::Choose(allGunDatas, Stage_Datas::ModeCurrent());
}

float Gun_Attack::BulletDamage() const { return Enemy_Get_Datas::GetDamagePowered(bltDamage); }

// Gate and stun leave counts and deadlines alone, and the clock runs on: a 0.5 s reload is long
// over after a 2 s stun, so the gun fires on the first step after it.
void Gun_Attack::FixedUpdate() {
  if (!engine::Time::Reached(timeToStart)) return;
  if ((iCanAttack && !iCanAttack->IsCanAttack()) || isStunned) return;
  GunAttack();
}

void Gun_Attack::GunAttack() {
  if (timeRounds > 0 && !engine::Time::Reached(timeToRounds)) return;
  if (timeReload > 0 && !engine::Time::Reached(timeToReload)) return;
  if (gunType == GunType::Sync) SyncAttack();
  else if (gunType == GunType::Auto && isAuto) AutoAttack();
}

void Gun_Attack::StartSyncAttack(bool infinityRound) {
  countOfBlts = 0;
  timeToShot = timeToReload = timeToRounds = 0;
  countOfMags = 0;
  infinityRounds = infinityRound;
  SyncAttack();
  // Set last, because SyncAttack clears the release when it opens a round.
  isReadyToShoot = true;
}

// The first call opens the round and asks the enemy to start; later calls fire once ReadyToShoot
// has come. The release then holds for all magazines of the round.
void Gun_Attack::SyncAttack() {
  if (isStunned) return;
  if (!isRoundStart) {
    isRoundStart = true;
    isReadyToShoot = false;
    if (startEvent) startEvent(true);
  } else if (isReadyToShoot) {
    AutoAttack();
  }
}

// Without timeShot the whole magazine leaves in one call, else one bullet per call. With
// countShots 3, timeShot 0.2 and timeReload 1, bullets leave at 0, 0.2 and 0.4 s and the next
// magazine starts at 1.4 s.
void Gun_Attack::AutoAttack() {
  if (isStunned) return;
  if (countOfBlts == 0 && magStartEvent) magStartEvent();
  if (timeShot <= 0) {
    if (countShots >= 1) {
      countOfBlts = 0;
      for (int i = 0; i < countShots; ++i) {
        Shoot(Barrel(0));
        ++countOfBlts;
      }
    } else if (parentBarrels && parentBarrels->childCount() > 0) {
      for (int i = 0; i < parentBarrels->childCount(); ++i) Shoot(Barrel(i));
    } else {
      Shoot(parentBarrels.get());
    }
    PlayShotSound();
    MagEnded();
    return;
  }
  if (!engine::Time::Reached(timeToShot)) return;
  const double now = engine::Time::time();
  // With countShots below 1 the bullet count doubles as the barrel index.
  Shoot(Barrel(countShots < 1 ? countOfBlts : 0));
  ++countOfBlts;
  timeToShot = now + timeShot;
  PlayShotSound();
  if (countOfBlts >= (countShots < 1 ? BarrelCount() : countShots)) {
    MagEnded();
    countOfBlts = 0;
  }
}

void Gun_Attack::ShootOnBarrel(engine::Transform* barrel) {
  PlayShotSound();
  Shoot(barrel);
}

void Gun_Attack::ShootDefault() { ShootOnBarrel(Barrel(0)); }

void Gun_Attack::Shoot(engine::Transform* barrel) {
  if (!barrel || isStunned) return;
  Fire(bltId, *barrel, combat::ZAngle(barrel->rotation()), DefaultTarget());
}

void Gun_Attack::Fire(int id, engine::Transform& barrel, float angle, engine::Ref<engine::Transform> target) {
  // Two levels above the gun; with no such ancestor a pinned bullet goes unattached.
  engine::Transform* grandparent = transform().parent() ? transform().parent()->parent() : nullptr;
  position = barrel.position();
  position.z = GameLayer::layerBullet;
  eulerAngles = {0, 0, angle};
  EnemyShot shot{.id = id,
                 .position = position,
                 .angle = angle,
                 .speed = bltSpeed,
                 .lifetime = bltLifetime,
                 .targetLayer = targetLayer,
                 .target = std::move(target),
                 .parent = bltPinToMap ? grandparent : nullptr,
                 .force = forceType};
  shot.onCollision = CallbackTo<&Gun_Attack::OnBulletNormalCollided>(this);
  shot.onDestroy = CallbackTo<&Gun_Attack::OnBulletNormalDestroyed>(this);
  engine::GameObject* go = shot.Fire();
  // Both are emptied when nothing was fired, and shotEvent then stays silent.
  goBlt = go;
  iBlt = go ? go->GetComponent<IBullet>() : nullptr;
  if (go && shotEvent) shotEvent();
}

void Gun_Attack::FireSpread(int id, engine::Transform& barrel, float leftAngle, float rightAngle) {
  // A barrel at 90 with a range of -10 to 20 fires between 80 and 110.
  const float spread = engine::Random::Global().Range(leftAngle, rightAngle);
  Fire(id, barrel, combat::ZAngle(barrel.rotation()) + spread, nullptr);
}

engine::Ref<engine::Transform> Gun_Attack::DefaultTarget() const {
  if (forceType != BulletForceType::Enemy) return nullptr;
  return GP_Datas::Instance().player;
}

// A parent without children is itself barrel 0. Other indexes past the end give nullptr, which
// Shoot ignores.
engine::Transform* Gun_Attack::Barrel(int index) const {
  if (!parentBarrels) return nullptr;
  if (parentBarrels->childCount() == 0) return index == 0 ? parentBarrels.get() : nullptr;
  return index < parentBarrels->childCount() ? parentBarrels->GetChild(index) : nullptr;
}

int Gun_Attack::BarrelCount() const {
  if (!parentBarrels) return 0;
  return parentBarrels->childCount() > 0 ? parentBarrels->childCount() : 1;
}

void Gun_Attack::PlayShotSound() const {
  if (shootAudioClipName != AllClipName::None) Morvix::AudioManager::PlayOneShot(shootAudioClipName, 1);
}

// Reload and round pause both start now, so the longer one decides. With countMags 2 the first
// magazine returns early and the second ends the round.
void Gun_Attack::MagEnded() {
  const double now = engine::Time::time();
  timeToReload = now + timeReload;
  if (magEndedEvent) magEndedEvent();
  if (countMags < 1 || countOfMags >= countMags) return;
  if (++countOfMags != countMags) return;
  countOfMags = 0;
  // An endless Sync gun keeps its round open, so it needs no new release, but it still takes the
  // round pause.
  if (!infinityRounds) {
    isRoundStart = false;
    if (roundEndedEvent) roundEndedEvent();
  }
  timeToRounds = now + timeRounds;
}

// Something without an adapter raises no event and takes no damage.
void Gun_Attack::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) {
  Obj_Collider* adapter = Obj_Collider::Of(obj);
  if (!adapter) return;
  if (onBulletDestroyed) onBulletDestroyed(pos);
  if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(bltDamager, false);
}

void Gun_Attack::OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos) {
  if (onBulletDestroyed) onBulletDestroyed(pos);
  if (onBulletNormalDestroyed) onBulletNormalDestroyed(obj, pos);
}
