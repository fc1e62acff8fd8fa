/*
 * Runs ship 19's instant strikes and its laser drones. WingShot looks up the nearest enemy in the
 * column ahead once per gun, and Strike stuns and damages it before Splash spreads a share of the
 * damage around the point. LaunchDrones arranges the drone children in a ring and arms them;
 * SendDronesHome recalls them when the attack stops or the weapon is disabled. SetupDatas works
 * out the base intervals, and SetBarrels derives the current one from them and the level.
 */
#include "game/ship_weapons/ships/Player_Attack_19.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/ships/Player19Laser.h"

namespace {
constexpr float kRankChangeMainCannonDelay = 0.25f;
constexpr float kStrikeDepthOffset = 0.5f;
constexpr float kShotFloor = 0.06f, kSuperShotFloor = 0.03f, kLevelShotFloor = 0.02f, kLevelShotStep = 0.03f;
}  // namespace

float Player_Attack_19::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void Player_Attack_19::SetupDatas() {
  GetDeviceAddPowerPercent();
  // Starts from the shared base value and not from the field, so repeated calls don't pile up the
  // device bonus. A bonus of 0.2 takes a fifth off the interval, down to the floor.
  startShotRate = std::max(kShotFloor, Player_Get_Datas::p19_startShotRate * (1 - addRateByDevice));
  superPowerUpShotRate = std::max(kSuperShotFloor, Player_Get_Datas::p19_superPowerUpShotRate * (1 - addRateByDevice));
  timeRateMainCannon = MainCannonPeriod();
}

void Player_Attack_19::Awake() {
  StandardWeapon::Awake();
  SetupDatas();
}

void Player_Attack_19::OnEnable() {
  StandardWeapon::OnEnable();
  if (IsSuperPower()) shotRate = superPowerUpShotRate;
  if (demo) TriggerGuns("Active");
}

void Player_Attack_19::OnDisable() {
  StandardWeapon::OnDisable();
  SendDronesHome();
}

void Player_Attack_19::SetPlayerRank(int _rank) {
  rank = _rank;
  // Replaces whatever wait was left, so the main cannon comes due a quarter of a second after a
  // rank change. The rank is stored before SetupDatas so that the new values are worked out with
  // it.
  timeToShotMainCannon = Now() + kRankChangeMainCannonDelay;
  SetupDatas();
}

void Player_Attack_19::SetBarrels() {
  // Keeps the super interval from being replaced by a level change; OnResetSuperPowerUp calls this
  // again to go back to the level's own.
  if (IsSuperPower()) return;
  // From a base of 0.1, level 2 gives 0.04, while level 3 would give 0.01 and is raised to 0.02.
  shotRate = std::max(startShotRate - kLevelShotStep * static_cast<float>(Level()), kLevelShotFloor);
}

void Player_Attack_19::StopAttack() {
  StandardWeapon::StopAttack();
  TriggerGuns("Stop");
  SendDronesHome();
}

void Player_Attack_19::ResumeAttack() {
  SetBarrels();
  TriggerGuns("Active");
}

void Player_Attack_19::LevelUp() {
  StepLevel();
  SetBarrels();
}

void Player_Attack_19::SuperPowerUp() {
  shotRate = superPowerUpShotRate;
  StandardWeapon::SuperPowerUp();
}

void Player_Attack_19::MainCannonShoot() {
  const float now = Now();
  if (now < timeToShotMainCannon) return;
  timeToShotMainCannon = now + timeRateMainCannon;
  LaunchDrones();
}

void Player_Attack_19::WingShot() {
  const float now = Now();
  if (now < timeToShot) return;
  // The timer moves on before a target is sought, so a shot with nothing ahead still costs a full
  // interval.
  timeToShot = now + shotRate;
  const engine::Vector3 ship = transform().position();
  for (std::size_t gun = 0; gun < allGunPoints.size(); ++gun) {
    // Sought anew for each gun, so if the first strike removes the enemy the next gun can turn to
    // another. The guns set the number of strikes; their positions are not used.
    engine::GameObject* target = ColumnTarget();
    if (!target) continue;
    const engine::Vector3 at = target->transform().position();
    Strike(*target, {ship.x, at.y, at.z - kStrikeDepthOffset});
  }
}

engine::GameObject* Player_Attack_19::ColumnTarget() {
  const engine::Vector3 ship = transform().position();
  engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  // The box is centred half its height above the ship, so it starts level with the ship and
  // reaches 40 up, half a unit to either side.
  for (engine::Collider2D* found : engine::Physics2D::OverlapBoxAll({ship.x, ship.y + kColumnHeight / 2},
                                                                    {kColumnWidth, kColumnHeight}, 0, targetLayer)) {
    if (!found) continue;
    const float ahead = found->transform().position().y - ship.y;
    // Goes by the target's own position, not its collider: a large enemy centred below the ship
    // can reach into the box and is still passed over.
    if (ahead < 0 || ahead >= kColumnHeight || ahead >= best) continue;
    best = ahead;
    nearest = &found->gameObject();
  }
  return nearest;
}

void Player_Attack_19::Strike(engine::GameObject& target, engine::Vector3 at) {
  Obj_Collider* adapter = Obj_Collider::Of(&target);
  if (!adapter) return;
  // The stun comes before the damage check, so a target that can be stunned but not damaged is
  // still stunned, without a splash.
  if (IStun* stun = adapter->GetIStun()) stun->Stun(kStunSeconds);
  if (!adapter->GetIDamageable()) return;
  HitWithWingCannon(&target, Executable::BelowBossIds);
  Splash(at);
}

void Player_Attack_19::Splash(engine::Vector3 at) {
  if (engine::GameObject* fx = PoolingManager::GetObject(idDestroyEfx, at)) fx->SetActive(true);
  const float damage = kSplashShare * (IsSuperPower() ? GetWingCannonMaxPowerDamage() : GetWingCannonDamage());
  // The struck enemy is usually inside this circle as well and then takes the splash on top of the
  // strike.
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kSplashRadius, targetLayer)) {
    Obj_Collider* adapter = near ? Obj_Collider::Of(*near) : nullptr;
    IDamageable* damageable = adapter ? adapter->GetIDamageable() : nullptr;
    if (!damageable) continue;
    Damager splash(damage);
    damageable->TakeDamage(splash, false);
  }
}

int Player_Attack_19::DroneCount() const {
  // Example: rank 3 with one extra ring gives (1 + 1) * 7 = 14 drones.
  const int ring = rank == 2 ? 6 : rank == 3 ? 7 : 8;
  return (numberAddMainCannonCount + 1) * ring;
}

void Player_Attack_19::LaunchDrones() {
  if (!parentDrones) return;
  const int count = DroneCount();
  // Whole degrees, rounded down: 14 drones stand 25 apart, which leaves a gap of 35 between the
  // last and the first.
  const int step = 360 / count;
  int i = 0;
  for (engine::Transform* child : parentDrones->children()) {
    if (i < count) {
      child->SetLocalEulerAngles({0, 0, static_cast<float>(i * step)});
      if (auto* drone = child->gameObject().GetComponent<Player19Laser>()) {
        // Owner, burn time and demo flag are set before the drone is switched on, so it starts
        // with current values.
        drone->playerAttack = this;
        drone->SetLaser(DroneSeconds(), demo);
      }
      child->gameObject().SetActive(true);
    } else {
      // Switches off drones left over from a larger launch. With fewer children than the count,
      // the ring simply stays incomplete.
      child->gameObject().SetActive(false);
    }
    ++i;
  }
}

void Player_Attack_19::SendDronesHome() {
  if (!parentDrones) return;
  for (engine::Transform* child : parentDrones->children()) {
    if (!child->gameObject().activeSelf()) continue;
    // A demo drone vanishes at once; otherwise Hide lets it go home by itself, so it can stay
    // active for a while after this call.
    if (demo) {
      child->gameObject().SetActive(false);
    } else if (auto* drone = child->gameObject().GetComponent<Player19Laser>()) {
      drone->Hide();
    }
  }
}

void Player_Attack_19::TriggerGuns(const char* trigger) {
  for (const engine::Ref<engine::anim::Animator>& anim : allGunAnims)
    if (anim) anim->SetTrigger(trigger);
}
