/*
 * Runs the guns and main cannon of one ship weapon. Both volley kinds end in `FireGuns`, which has
 * each gun pick its target through `NearestEnemy`, turn, draw its line and deal damage in the same
 * call, so no bullet object is involved. The main cannon takes lasers from the pool, then leaves a
 * routine to move them with their formation points. `allLasers` is the link to cleanup: what is
 * still listed there goes back to the pool when the weapon is disabled.
 */
#include "game/ship_weapons/ships/Player_Attack_15.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/shared/Physics_Laser.h"

namespace {

constexpr float kShowCopyRange = 20;
constexpr float kMainCannonRange = 20;
constexpr float kJitterEvery = 0.04f;
constexpr float kShieldShare = 0.1f, kShieldReach = 0.5f;
constexpr float kLaserScale = 0.35f, kLaserRide = 1;
constexpr float kLineDepth = 0.5f, kLineStartOnTarget = 0.42f, kLineStartOnShield = 0.3f;

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

// The jitter of the aim: twice as wide on bosses, but not on the supply crates.
float JitterOf(int id) { return id >= 36000 && !(id >= 38001 && id <= 38999) ? 1.0f : 0.5f; }

// `from` moved `distance` toward `to`, in the plane.
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to, float distance) {
  const engine::Vector2 d{to.x - from.x, to.y - from.y};
  const float length = d.magnitude();
  // Two points that coincide in the plane have no direction; returning `from` avoids a division by
  // zero, which would put NaN into the line's ends.
  if (length < 1e-6f) return from;
  return {from.x + d.x / length * distance, from.y + d.y / length * distance, from.z};
}

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

void Player_Attack_15::OnEnable() {
  RangeWeapon::OnEnable();
  HideLines();
}

void Player_Attack_15::OnDisable() {
  RangeWeapon::OnDisable();
  HideLines();
  // Lasers may outlive the attack that started them, so they are handed back here. Clearing the
  // list afterwards keeps a later disable from pooling the same objects twice.
  for (const engine::Ref<engine::GameObject>& laser : allLasers)
    if (laser) PoolingManager::PoolObject(laser.get());
  allLasers.clear();
}

void Player_Attack_15::StartAttack(bool _isStart) {
  if (demo) range = rangeNormal();
  RangeWeapon::StartAttack(_isStart);
}

void Player_Attack_15::StopAttack() {
  RangeWeapon::StopAttack();
  HideLines();
  UpdateRange();
}

void Player_Attack_15::HideLines() {
  for (const engine::Ref<Lightning>& line : allLines)
    if (line) line->SetLightning();
}

engine::Transform* Player_Attack_15::NearestEnemy(float radius) {
  const engine::Vector3 w = transform().position();
  engine::Transform* nearest = nullptr;
  // The overlap test accepts a collider whose edge touches the circle, so its centre may lie
  // outside. The extra 1 lets such enemies count: with radius 6, a centre at 6.8 can still win,
  // one at 7 or more cannot. On equal distances the first collider returned is kept.
  float best = radius + 1;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({w.x, w.y}, radius, layerOnlyEnemy)) {
    if (!collider || !combat::IsLiveEnemyTarget(*collider, Enemy_Data_Balance::listStaticEmemies)) continue;
    const float distance = PlanarDistance(w, collider->transform().position());
    if (distance < best) {
      best = distance;
      nearest = &collider->transform();
    }
  }
  return nearest;
}

void Player_Attack_15::FireGuns() {
  for (int i = 0; i < kGuns; ++i)
    if (engine::Transform* gun = allGuns[static_cast<std::size_t>(i)].get())
      GunCheckEnemies(i, *gun, allLines[static_cast<std::size_t>(i)].get());
}

// The search starts from the weapon and not from the gun, so both guns settle on the same enemy
// within a step; only their angle and jitter differ. Without a target the line is cleared and the
// gun turns back to 0.
void Player_Attack_15::GunCheckEnemies(int idx, engine::Transform& gun, Lightning* line) {
  if (demo) range = kShowCopyRange;
  engine::Transform* target = NearestEnemy(range);
  if (!target) {
    if (line) line->SetLightning();
    gun.SetEulerAngles({0, 0, 0});
    return;
  }
  const engine::Vector3 g0 = gun.position();
  const engine::Vector3 at = target->position();
  gun.SetEulerAngles({0, 0, BulletAngle::Of({at.x - g0.x, at.y - g0.y})});

  const std::size_t i = static_cast<std::size_t>(idx);
  const int id = Obj_Collider::Of(&target->gameObject())->GetId();
  // The offset is kept for 0.04 s so that the line does not jump on every step: one drawn at 1.00
  // s serves until the clock passes 1.04 s. A change of enemy id forces a new draw at once,
  // because the width depends on the id. Two enemies with the same id share an offset until it
  // expires.
  if (Now() > timeRds[i] || idOlds[i] != id) {
    const float j = JitterOf(id);
    eRds[i] = {Draw(-j, j), Draw(-j, j)};
    timeRds[i] = Now() + kJitterEvery;
    idOlds[i] = id;
  }
  const engine::Vector3 aim{at.x + eRds[i].x, at.y + eRds[i].y, at.z};
  // Both ends of the line use this z, so the line lies flat at 0.5 below the gun's own z.
  const engine::Vector3 g{g0.x, g0.y, g0.z - kLineDepth};

  for (const engine::RaycastHit2D& crossed :
       engine::Physics2D::LinecastAll({g0.x, g0.y}, {aim.x, aim.y}, targetLayer)) {
    if (!crossed.collider) continue;
    if (crossed.collider->gameObject().CompareTag("Shield")) {
      const engine::Vector3 h{crossed.point.x, crossed.point.y, g.z};
      if (line) line->SetLightning(Toward(g, h, kLineStartOnShield), h);
      // What counts is the gap between the crossing point and the jittered aim, not the enemy's
      // centre. With the aim at (0, 3.6) and the crossing at (0, 3.3) the gap is 0.3 and a tenth
      // of the damage passes; with the crossing at (0, 1) it is 2.6 and nothing does. The line
      // ends on the shield in both cases.
      if (PlanarDistance(h, aim) <= kShieldReach)
        HitWithWingCannon(&target->gameObject(), Executable::None, kShieldShare);
      return;
    }
    // Once the target itself is reached, a shield listed after it no longer matters.
    if (&crossed.collider->transform() == target) break;
  }
  // The hit does not depend on the line meeting the target's collider: a jittered line that passes
  // beside it or ends short still deals full damage.
  HitWithWingCannon(&target->gameObject(), Executable::NonFirstBosses);
  const engine::Vector3 end{aim.x, aim.y, g.z};
  if (line) line->SetLightning(Toward(g, end, kLineStartOnTarget), end);
}

void Player_Attack_15::MainCannonShoot() {
  if (MainCannonShotDue()) MainCannonAttack();
}

void Player_Attack_15::MainCannonAttack() {
  // This must come before the clamp below, whose upper bound would be -1 for an empty list. With
  // three sets, rank 2 gives index 0, rank 3 gives 1, and rank 4 or higher gives 2.
  if (allParentPoints.empty()) return;
  const engine::Transform* set =
      allParentPoints[static_cast<std::size_t>(std::clamp(rank - 2, 0, static_cast<int>(allParentPoints.size()) - 1))]
          .get();
  if (!set) return;
  engine::Transform* target = NearestEnemy(kMainCannonRange);
  const engine::Vector3 attackPoint = target ? target->position() : engine::Vector3{};
  std::vector<engine::Ref<engine::GameObject>> lasers;
  std::vector<engine::Ref<engine::Transform>> roots;
  for (engine::Transform* root : set->children()) {
    engine::GameObject* laser = PoolingManager::GetObject(kLaser, root->position());
    if (!laser) continue;
    laser->transform().SetLocalScale({kLaserScale, kLaserScale, 1});
    if (Physics_Laser* area = laser->GetComponentInChildren<Physics_Laser>(true)) {
      // Rolled per laser, so one salvo can mix plain and doubled damage. The chance is compared
      // with a draw from 0 to 1, so 0.25 means one in four.
      const bool crit = Draw(0, 1) <= Player_Get_Datas::GetMainCannonCritPercent();
      area->SetDamage(GetMainCannonDamage() * (crit ? 2.f : 1.f));
    }
    const engine::Vector3 from = root->position();
    laser->transform().SetEulerAngles(
        {0, 0, target ? BulletAngle::Of({attackPoint.x - from.x, attackPoint.y - from.y}) : 0});
    roots.emplace_back(root);
    lasers.emplace_back(laser);
    // Lasers that went back to the pool by themselves leave the list, so it does not grow for ever.
    std::erase_if(allLasers, [](const engine::Ref<engine::GameObject>& l) { return !l || !l->activeSelf(); });
    allLasers.emplace_back(laser);
    // Activation has to happen before the next pass, whose sweep of `allLasers` would otherwise
    // drop this laser as inactive.
    laser->SetActive(true);
  }
  StartRoutine(UpdateLaserPositions(std::move(lasers), std::move(roots), attackPoint, !target));
}

// The lists are taken by value because the routine goes on after its caller has returned.
// `lasers[k]` belongs to `roots[k]`, so both must be filled together. `attackPoint` is a fixed
// position: the lasers keep turning toward where the enemy stood, not after it. With `hold` they
// keep angle 0 and only follow their points.
engine::Routine Player_Attack_15::UpdateLaserPositions(std::vector<engine::Ref<engine::GameObject>> lasers,
                                                       std::vector<engine::Ref<engine::Transform>> roots,
                                                       engine::Vector3 attackPoint, bool hold) {
  const float end = Now() + kLaserRide;
  while (Now() < end) {
    for (std::size_t k = 0; k < lasers.size(); ++k) {
      engine::GameObject* laser = lasers[k].get();
      engine::Transform* root = roots[k].get();
      if (!laser || !root) continue;
      const engine::Vector3 from = root->position();
      if (!hold)
        laser->transform().SetEulerAngles({0, 0, BulletAngle::Of({attackPoint.x - from.x, attackPoint.y - from.y})});
      laser->transform().SetPosition(from);
    }
    co_await engine::NextFrame{};
  }
}
