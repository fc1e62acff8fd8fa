/*
 * Sorts the live enemies in range into 30-degree sectors and, on one timer, strikes the nearest in
 * each occupied sector with a full hit plus a half-strength splash. Normal and super volleys share
 * this attack. The main cannon runs beside it as a routine that launches rockets one by one and
 * remembers which enemies it has picked. A rocket does its damage through the shockwave spawned
 * where it lands, not by a direct hit.
 */
#include "game/ship_weapons/ships/Player_Attack_10.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/core/WeaponRules.h"

namespace {

// The width does not follow the turret count, so fewer than 12 turrets leave part of the circle
// uncovered: 6 turrets cover 0 to 180 degrees.
constexpr float kSectorDegrees = 30;
constexpr float kSplashRadius = 2.5f, kSplashShare = 0.5f;
constexpr int kRocket = 88016;
// The overlap circle finds a collider whose edge reaches inside 20, while GetEnemy measures to the
// object's position, which can lie farther out. Positions 21 or more away are dropped.
constexpr float kRocketSearchRadius = 20, kRocketSearchBound = 21;
constexpr float kRocketSpeed = 30, kRocketLifetime = 6, kRocketGap = 0.25f;

// The direction angle of `to` seen from `from`, 0 to 360 counter-clockwise from the right.
float DirectionAngle(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector2 d{to.x - from.x, to.y - from.y};
  const float length = d.magnitude();
  // acos yields 0 to 180, so a target below is mirrored: straight down gives 90, then 360 - 90 =
  // 270. The clamp keeps rounding from pushing the ratio past 1, where acos returns NaN.
  const float b = length < 1e-15f ? 0 : std::acos(std::clamp(d.x / length, -1.f, 1.f)) * engine::kRad2Deg;
  return to.y < from.y ? 360 - b : b;
}

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

void PlayOneShotOutsideShowCopy(bool demo, AllClipName clip, float volume) {
  if (!demo) Morvix::AudioManager::PlayOneShot(clip, volume);
}

}  // namespace

// A sector includes its lower edge but not its upper one, so exactly 30 degrees belongs to sector
// 1.
int Player_Attack_10::GetZoneAttackIndex(engine::Vector3 center, engine::Vector3 target, int deviceCount) {
  const float angle = DirectionAngle(center, target);
  for (int i = 0; i < deviceCount; ++i)
    if (kSectorDegrees * static_cast<float>(i) <= angle && angle < kSectorDegrees * static_cast<float>(i + 1)) return i;
  return -1;
}

void Player_Attack_10::OnEnable() {
  RangeWeapon::OnEnable();
  if (demo && rangeObject) rangeObject->SetActive(false);
}

void Player_Attack_10::StopAttack() {
  RangeWeapon::StopAttack();
  UpdateRange();
}

std::vector<std::vector<engine::Transform*>> Player_Attack_10::GetListCalculateAngleObjects() {
  // The index in the result is the turret index. The clamp keeps a negative zoneNumber from
  // turning into a huge unsigned size.
  std::vector<std::vector<engine::Transform*>> sectors(static_cast<std::size_t>(std::max(zoneNumber, 0)));
  const engine::Vector3 ship = transform().position();
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({ship.x, ship.y}, RangeInUse(), layerOnlyEnemy)) {
    if (!collider || !combat::IsLiveEnemyTarget(*collider, Enemy_Data_Balance::listStaticEmemies)) continue;
    const int sector = GetZoneAttackIndex(ship, collider->transform().position(), zoneNumber);
    if (sector >= 0) sectors[static_cast<std::size_t>(sector)].push_back(&collider->transform());
  }
  return sectors;
}

void Player_Attack_10::AttackNormal() {
  const float now = Now();
  if (now < timeToAttackNormal) return;
  // The timer restarts even when no enemy is found, and counts from now, so a late frame is not
  // made up for.
  timeToAttackNormal = now + attackNormalRate;
  if (zoneNumber < 1) return;
  const engine::Vector3 ship = transform().position();
  bool struck = false;
  const auto sectors = GetListCalculateAngleObjects();
  for (std::size_t k = 0; k < sectors.size(); ++k) {
    if (sectors[k].empty()) continue;
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* enemy : sectors[k]) {
      const float distance = PlanarDistance(ship, enemy->position());
      // Any finite distance passes against the starting maximum, so a non-empty sector yields a
      // target to dereference below. With <= the later of two equally near enemies wins; GetEnemy
      // keeps the first.
      if (distance <= best) {
        best = distance;
        nearest = enemy;
      }
    }
    AttackEnemy(*nearest);
    PlayShootEffect(static_cast<int>(k));
    struck = true;
  }
  if (struck) PlayOneShotOutsideShowCopy(demo, AllClipName::Sfx_EnemyShoot17, 0.5f);
}

// The splash is worked out per struck target, so an enemy close to two of them is passed on for
// half damage twice, besides any strike from its own turret.
void Player_Attack_10::AttackEnemy(engine::Transform& enemy) {
  HitWithWingCannon(&enemy.gameObject());
  const engine::Vector3 at = enemy.position();
  if (engine::GameObject* fx = PoolingManager::GetObject(idDestroyEfx, {at.x, at.y, GameLayer::layerItem}))
    fx->SetActive(true);
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kSplashRadius, layerOnlyEnemy))
    if (&near->transform() != &enemy) HitWithWingCannon(&near->gameObject(), Executable::NonBosses, kSplashShare);
}

// Each turret uses its own track, so turrets firing in the same volley don't cut off each other's
// animation. Index 0 plays Attack01 on track 1, index 11 plays Attack12 on track 12.
void Player_Attack_10::PlayShootEffect(int gunIdx) {
  if (playerAnimation) {
    const std::string number = std::to_string(gunIdx + 1);
    playerAnimation->state().SetAnimation(gunIdx + 1, "Attack" + std::string(number.size() < 2 ? "0" : "") + number,
                                          false);
  }
  if (gunIdx < static_cast<int>(allShotEffects.size()))
    if (engine::anim::Animator* effect = allShotEffects[static_cast<std::size_t>(gunIdx)].get())
      effect->SetTrigger("Shoot");
}

void Player_Attack_10::MainCannonShoot() {
  if (MainCannonShotDue()) StartRoutine(AttackMainCannon());
}

// Rank and ship position are read again for each rocket, so a change during the gaps affects the
// rest of the salvo. The pointers in taken are compared by address and not read through, since an
// enemy may be gone after a wait.
engine::Routine Player_Attack_10::AttackMainCannon() {
  std::vector<engine::Transform*> taken;
  for (int i = 0; i < RocketCount(); ++i) {
    const engine::Vector3 ship = transform().position();
    engine::Transform* enemy = GetEnemy(ship, kRocketSearchRadius, taken);
    if (enemy) taken.push_back(enemy);
    const engine::Vector3 aimAt = enemy ? enemy->position() : engine::Vector3{0, 1, 0};
    // DirectionAngle counts from the right but a shot's angle counts from straight up, hence the
    // 90 taken off: an enemy dead ahead gives 90 - 90 = 0.
    ShipShot::Fire(
        {kRocket, ship, DirectionAngle(ship, aimAt) - 90, kRocketSpeed, kRocketLifetime, layerOnlyEnemy, enemy},
        [this](engine::GameObject*, engine::Vector3 at) { OnRocketHit(at); });
    PlayOneShotOutsideShowCopy(demo, AllClipName::Sfx_EnemyShoot13, 0.5f);
    co_await engine::WaitForSeconds{kRocketGap};
  }
}

engine::Transform* Player_Attack_10::GetEnemy(engine::Vector3 center, float radius,
                                              const std::vector<engine::Transform*>& taken) {
  engine::Transform* best = nullptr;
  float bound = kRocketSearchBound;
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({center.x, center.y}, radius, layerOnlyEnemy)) {
    if (!collider || std::find(taken.begin(), taken.end(), &collider->transform()) != taken.end()) continue;
    if (!combat::IsLiveEnemyTarget(*collider, Enemy_Data_Balance::listStaticEmemies)) continue;
    const float distance = PlanarDistance(center, collider->transform().position());
    if (distance < bound) {
      bound = distance;
      best = &collider->transform();
    }
  }
  return best;
}

// Damage and critical chance are read at impact, not at launch. One random draw settles the
// critical for the whole wave.
void Player_Attack_10::OnRocketHit(engine::Vector3 at) {
  PlayOneShotOutsideShowCopy(demo, AllClipName::Sfx_Destroy7, 0.6f);
  // The impact wave carries one main-cannon hit to every enemy it reaches.
  const float damage = ship_weapons::MainCannonHitDamage(
      GetMainCannonDamage(), Player_Get_Datas::GetMainCannonCritPercent(), engine::Random::Global().Range(0.f, 1.f));
  Energy_Shockwave::Spawn(damage, at, Energy_Shockwave::kRocketImpactPoolId);
}
