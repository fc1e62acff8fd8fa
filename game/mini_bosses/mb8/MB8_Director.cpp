/*
 * Runs two attack cycles side by side, the main one repeating every 11.5 s and the side one a
 * little faster, so they drift against each other. The main cycle moves between the gun bank,
 * aimed big-gun shots and random volleys, while the side cycle also starts a sweep routine on each
 * turn. Volley bullets of both are built by Shot, and the callbacks added afterwards decide what a
 * hit does.
 */
#include "game/mini_bosses/mb8/MB8_Director.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/Gun_RandomAngle_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

constexpr float kBankSeconds = 4, kAimSeconds = 0.5f, kShotGap = 0.5f, kTurnBackSpeed = 120;
constexpr float kRestSeconds = 1.5f, kVolleyGap = 0.5f, kSideFirst = 5, kSideGap = 0.35f, kSideRest = 10;
constexpr float kSweepFirst = 1, kSweepGap = 1.5f;

engine::Transform* FirstChild(const engine::Component* component) {
  return component && component->transform().childCount() > 0 ? component->transform().GetChild(0) : nullptr;
}

}  // namespace

void MB8_Director::Awake() {
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize() : 0;
  engine::GameObject& fake = engine::GameObject::Create("TagetFake");
  // The screen's bottom is taken as minus the half height, which assumes a view centred on y 0. A
  // half height of 10 puts the point at -6, and without a camera it lies at 4.
  fake.transform().SetPosition({0, kFakeTargetAbove - halfHeight, GameLayer::layerPlayer});
  if (lookAtPlayer) lookAtPlayer->target = fake.transform();
}

engine::Routine MB8_Director::WarningBossAppear() {
  co_await FrameWarning();
  // Neither routine is awaited, so both run at once and the side cycle's first delay counts from
  // the end of the warning, not from the end of the entry.
  attackCoroutine = StartRoutine(BossAttack1());
  StartRoutine(BossAttack2());
}

Enemy_LookAtPlayer* MB8_Director::BigGunAim() const {
  return gunBigCenter ? gunBigCenter->gameObject().GetComponent<Enemy_LookAtPlayer>() : nullptr;
}

void MB8_Director::ActiveGuns(bool active) {
  for (const auto& gun : allGunAttacks1)
    if (gun) gun->SetActive(active);
}

void MB8_Director::ShootBig() {
  if (engine::Transform* barrel = FirstChild(gunBigCenter.get())) gunBigCenter->ShootOnBarrel(barrel);
}

engine::Routine MB8_Director::BossAttack1() {
  Enemy_LookAtPlayer* aim = BigGunAim();
  // The big gun is turned back to its rest angle before the entry, so it does not follow the ship
  // until its own part of the cycle.
  if (aim) {
    aim->StopTarget();
    aim->LerpToDefault(true, kTurnBackSpeed, nullptr);
  }
  co_await PathEntry();
  co_await engine::WaitForSeconds{1};
  for (;;) {
    ActiveGuns(true);
    co_await engine::WaitForSeconds{kBankSeconds};
    ActiveGuns(false);
    if (aim) aim->StartTarget();
    // The aim gets half a second to turn before the first shot. It stays on through all five, so
    // later shots still follow the ship.
    co_await engine::WaitForSeconds{kAimSeconds};
    for (int shot = 0; shot < 5; ++shot) {
      ShootBig();
      co_await engine::WaitForSeconds{kShotGap};
    }
    if (aim) {
      aim->StopTarget();
      aim->LerpToDefault(true, kTurnBackSpeed, nullptr);
    }
    co_await engine::WaitForSeconds{kRestSeconds};
    for (int volley = 0; volley < 3; ++volley) {
      RandomVolley();
      co_await engine::WaitForSeconds{kVolleyGap};
    }
    co_await engine::WaitForSeconds{kRestSeconds};
  }
}

EnemyShot MB8_Director::Shot(int id, const engine::Transform& from, float angle, float speed, float lifetime) const {
  // Only x and y come from the source; the depth is replaced, so bullets share one layer wherever
  // their barrel sits.
  return {.id = id,
          .position = {from.position().x, from.position().y, GameLayer::layerBullet},
          .angle = angle,
          .speed = speed,
          .lifetime = lifetime,
          .targetLayer = targetLayer};
}

void MB8_Director::RandomVolley() {
  const engine::Transform* origin = FirstChild(gunRandomBigCenter.get());
  // Without a barrel the volley is skipped, but the caller still waits its gap and the cycle keeps
  // its timing.
  if (!origin) return;
  engine::Random& random = engine::Random::Global();
  for (int i = 0; i < kVolleyBullets; ++i) {
    // The integer range leaves out 11, so k runs from -10 to 10 and the angle from -230 to -130 in
    // steps of 5, centred on -180.
    const float angle = VolleyAngle(random.Range(-10, 11));
    EnemyShot shot = Shot(kRandomBullet, *origin, angle, random.Range(12.f, 14.f), kRandomLifetime);
    shot.onCollision = CallbackTo<&MB8_Director::OnBulletNormalCollided>(this);
    shot.Fire();
  }
}

engine::Routine MB8_Director::BossAttack2() {
  co_await engine::WaitForSeconds{kSideFirst};
  for (;;) {
    // Started without waiting, so the sweeps overlap the volleys: volleys leave at 0, 0.35 and 0.7
    // s, sweeps at 1, 2.5 and 4 s. The sweep routine is over after 5.5 s, well before the next
    // turn starts another.
    StartRoutine(AttackCall());
    for (int volley = 0; volley < 3; ++volley) {
      SideVolley();
      co_await engine::WaitForSeconds{kSideGap};
    }
    co_await engine::WaitForSeconds{kSideRest};
  }
}

void MB8_Director::SideVolley() {
  for (const auto& barrel : bltPoints) {
    if (!barrel) continue;
    // The barrel's own rotation gives the direction, so these shots are not aimed at the ship.
    EnemyShot shot = Shot(kSideBullet, *barrel, barrel->eulerAngles().z, kSideSpeed, kSideLifetime);
    shot.onDestroy = CallbackTo<&MB8_Director::OnBulletDestroy>(this);
    shot.Fire();
  }
}

engine::Routine MB8_Director::AttackCall() {
  co_await engine::WaitForSeconds{kSweepFirst};
  for (int sweep = 0; sweep < 3; ++sweep) {
    // The ship is looked up again for every sweep, so each one takes its current height; with no
    // ship the sweep is placed at height 0.
    const engine::Transform* ship = GP_Datas::Instance().player.get();
    if (engine::GameObject* object = PoolingManager::GetObject(kSweepId)) {
      // The pooled object is placed before it is switched on, so it does not show up where it was
      // last used.
      object->transform().SetPosition({0, ship ? ship->position().y : 0, transform().position().z});
      object->SetActive(true);
    }
    co_await engine::WaitForSeconds{kSweepGap};
  }
}

void MB8_Director::OnAttackStartEvent() { ShootBig(); }

void MB8_Director::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  if (!obj) return;
  // The damage is worked out at the moment of the hit, not when the bullet was fired.
  Damager hit(Enemy_Get_Datas::GetDamagePowered(kDamage));
  Obj_Collider::Damage(obj, hit);
}

void MB8_Director::OnBulletDestroy(engine::GameObject*, engine::Vector3) {}

void MB8_Director::OnGunDie(engine::GameObject&) { EndOnPartDeath(allGunAttacks1, false); }
