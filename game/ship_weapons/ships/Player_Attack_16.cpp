/*
 * Fires the two-stage gun and keeps track of the transform fields dropped by the main cannon.
 * `FireShot` only sends out launchers; the callback at a launcher's end picks and fires the bullet
 * that deals damage. A field gets two callbacks into this weapon, one for burning enemies and one
 * for hits by bullets it has boosted. `listZones` holds the fields still out, so that stopping or
 * disabling the weapon can hide them.
 */
#include "game/ship_weapons/ships/Player_Attack_16.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Player16TransformField.h"

namespace {

constexpr VolleyRates kRates{88041, 88041, 0.1f, 0.06f, 19, 50, 0.05f, 0.03f, 22, 50, 0, 0};
constexpr float kLauncherSpeed = 4, kLauncherShortest = 0.35f, kLauncherLongest = 0.6f;
constexpr float kSuperFan = 30;
constexpr float kStageTwoLifetime = 8;
constexpr float kShotFloor = 0.06f;
constexpr int kLauncherEnds = 100;

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

Player_Attack_16::Player_Attack_16() {
  allNumberBullets.fill(1);
  numberSuper = 1;
}

const VolleyRates& Player_Attack_16::Rates() const { return kRates; }

void Player_Attack_16::ApplyLevel(int level) {
  // The integer division widens the fan once per ten levels: level 9 gives 30, level 10 gives 36,
  // and from level 50 on it stays at 60.
  angleDelta = std::min(30.f + 6.f * static_cast<float>(level / 10), 60.f);
  ApplyLevelRates(level, 0.01f, 0.2f, 42);
  // Must follow `ApplyLevelRates`, which sets `shotRate`. `ShotGap` takes another 0.01 off, so
  // with one shot per volley the floor of 0.06 leaves a gap of 0.05 s.
  shotRate = std::max(shotRate, kShotFloor);
}

void Player_Attack_16::FireShot(int idBlt) {
  const bool super = IsSuperPower();
  const engine::Vector3 w = transform().position();
  for (int i = 0; i < (super ? 2 : 1); ++i) {
    const float angle = super ? Draw(-kSuperFan, kSuperFan) : Draw(-angleDelta, angleDelta);
    engine::Vector3 at = w;
    // The sideways shift takes the sign of the drawn angle, so the two halves of the fan start on
    // different sides of the ship.
    if (super) at.x += Draw(0, 0.2f) * (angle > 0 ? 1.f : -1.f);
    else at.y += 0.5f;
    at.z = BulletDepth();
    // The launcher hits nothing: its end starts the second stage.
    ShipShot::Fire({idBlt,
                    at,
                    angle + AimAngle(),
                    kLauncherSpeed,
                    Draw(kLauncherShortest, kLauncherLongest),
                    0,
                    {},
                    super && throughShield},
                   {}, [this](engine::GameObject* launcher, engine::Vector3 end) { OnLauncherEnd(launcher, end); });
  }
}

// The counter moves before it is read, so a new weapon starts with 88042 (`tc` 1) and goes on with
// 88043 (`tc` 2). The wrap from 99 to 0 keeps the turns intact because 100 is even. Super power
// advances the counter too.
int Player_Attack_16::NextStageTwoBullet() {
  tc = (tc + 1) % kLauncherEnds;
  if (IsSuperPower()) return kStageTwoAlternate;
  return tc % 2 == 0 ? kStageTwoAlternate : kStageTwoNormal;
}

// Super power is checked here, not at launch: a launcher fired just before it starts still yields
// the super bullet. If the launcher object is gone, the current aim replaces its heading.
void Player_Attack_16::OnLauncherEnd(engine::GameObject* launcher, engine::Vector3 at) {
  const int id = NextStageTwoBullet();
  const float heading = launcher ? launcher->transform().eulerAngles().z : AimAngle();
  ShipShot::Fire(
      {id, at, heading, btlSpeed, kStageTwoLifetime, targetLayer, {}, IsSuperPower() && throughShield},
      [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit, Executable::BelowBossIds); });
}

// The blast follows even when `hit` is null. An enemy hit directly can also stand inside the
// blast: with a wing damage of 100 and no crit or execution it takes 180 and then 50.
void Player_Attack_16::OnBoostedHit(engine::GameObject* hit, engine::Vector3 at) {
  // The boost scales the whole hit, an execution's too.
  if (hit) HitWithWingCannon(hit, Executable::BelowBossIds, 1, kBoostFactor);
  ExpAttack(at);
}

void Player_Attack_16::ExpAttack(engine::Vector3 at) {
  if (engine::GameObject* fx = PoolingManager::GetObject(idDestroyEfx, at)) fx->SetActive(true);
  const float damage = kBlastShare * (IsSuperPower() ? GetWingCannonMaxPowerDamage() : GetWingCannonDamage());
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, targetLayer)) {
    Damager blast(damage);
    Obj_Collider::Damage(&near->gameObject(), blast);
  }
}

void Player_Attack_16::OnForceFieldHitEnemy(engine::Transform& enemy) {
  Damager burn(kFieldBurn);
  Obj_Collider::Damage(&enemy.gameObject(), burn);
}

float Player_Attack_16::FieldSeconds() const {
  // With a base duration of 4.8 s this gives 4.8 s up to rank 2, 5.52 s at rank 3 and 6 s above.
  const float factor = rank <= 2 ? 1 : rank == 3 ? 1.15f : 1.25f;
  return Player_Get_Datas::forceFieldDuration * factor;
}

void Player_Attack_16::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  ForgetFieldsGoneBack();
  engine::GameObject* object = PoolingManager::GetObject(kField, transform().position());
  auto* field = object ? object->GetComponent<Player16TransformField>() : nullptr;
  if (!field) return;
  field->SetField(
      rank, FieldSeconds(), [this](engine::Transform& enemy) { OnForceFieldHitEnemy(enemy); },
      [this](engine::GameObject* hit, engine::Vector3 at) { OnBoostedHit(hit, at); });
  // The pool can hand out an object that is already listed; a second entry would have it hidden
  // twice.
  if (std::find(listZones.begin(), listZones.end(), object) == listZones.end()) listZones.emplace_back(object);
}

void Player_Attack_16::ForgetFieldsGoneBack() {
  std::erase_if(listZones, [](const engine::Ref<engine::GameObject>& zone) { return !zone || !zone->activeSelf(); });
}

// The sweep also removes null entries, which is why the loop below can use `zone` without a check.
void Player_Attack_16::HideFields() {
  ForgetFieldsGoneBack();  // a field that went back to the pool may already serve again
  for (const engine::Ref<engine::GameObject>& zone : listZones)
    if (auto* field = zone->GetComponent<Player16TransformField>()) field->HideField();
  listZones.clear();
}

void Player_Attack_16::StopAttack() {
  HideFields();
  ShotRunWeapon::StopAttack();
}

void Player_Attack_16::OnDisable() {
  ShotRunWeapon::OnDisable();
  HideFields();
}
