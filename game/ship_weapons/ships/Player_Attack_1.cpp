#include "game/ship_weapons/ships/Player_Attack_1.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/core/TargetSearch.h"
#include "game/ship_weapons/core/WeaponRules.h"
#include "game/upgrades/items/Board_Items.h"

namespace {

constexpr int kShip = 1;
constexpr float kShotLifetime = 2;
constexpr int kMissile = 88004;
constexpr float kMissileSpeed = 24, kMissileLifetime = 6, kMissileDamageFactor = 5;
constexpr engine::Vector2 kSearchBox{10.8f, 24};
constexpr int kExtraShellsAbility = 4;

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

float Player_Attack_1::GetWingCannonDamage() {
  return ship_weapons::WingDamage(ship_weapons::ShapeOf(kShip), {Player_Get_Datas::GetWingCannonDamage(ShipIndex()),
                                                                 Level(), dmgTechItem0(), AbilityCount(11),
                                                                 AbilityCount(26), AbilityCount(27), rank});
}

float Player_Attack_1::GetWingCannonMaxPowerDamage() {
  return GetWingCannonDamage() * ship_weapons::ShapeOf(kShip).superFactor;
}

float Player_Attack_1::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void Player_Attack_1::SetupDatas() {
  GetDeviceAddPowerPercent();
  idBltNormal = 80001;
  idBltPowerUp = 80002;
  startShotRate = std::max(0.06f, 0.08f * (1 - addRateByDevice));
  startBltSpeed = std::min(50.f, 31 * (1 + addSpeedByDevice));
  superPowerUpShotRate = std::max(0.03f, 0.05f * (1 - addRateByDevice));
  superPowerUpBltSpeed = std::min(50.f, 36 * (1 + addSpeedByDevice));
  speedMainCannonBlt = 18;
  idMainCannonBlt = 80003;
  timeRateMainCannon = MainCannonPeriod();
}

void Player_Attack_1::Awake() {
  StandardWeapon::Awake();
  SetupDatas();
  throughShield = Board_Items::GetStatPoints(2, 4) > 0;
}

void Player_Attack_1::OnEnable() {
  numberAddMainCannonCount = demo ? 0 : AbilityCount(kExtraShellsAbility);
  Player_Ingame* ingame = playerIngameScript();
  if (ingame && ingame->isSupperPower) {
    shotRate = superPowerUpShotRate;
    btlSpeed = superPowerUpBltSpeed;
  }
  if (demo && ingame) ingame->SetLevel(1);
}

void Player_Attack_1::SetPlayerRank(int _rank) {
  rank = _rank;
  timeToShotMainCannon = Now() + 0.25f;
  SetupDatas();
}

void Player_Attack_1::SetBarrels() {
  bCount = 0;
  const int level = Level();
  const int index = std::clamp(level < 3 ? level : (level - 2) / 2 + 2, 0, static_cast<int>(allNumberBullets.size()) - 1);
  numberNormal = allNumberBullets[static_cast<std::size_t>(index)];
  if (IsSuperPower()) return;
  angleDelta = std::min(5.f + static_cast<float>(level / 10) * 3, 15.f);
  shotRate = startShotRate - 0.0035f * static_cast<float>(level);
  btlSpeed = startBltSpeed + 1.1f * static_cast<float>(level);
  if (btlSpeed > 42) btlSpeed = 42;
}

void Player_Attack_1::LevelUp() {
  if (Player_Ingame* ingame = playerIngameScript()) {
    if (demo) {
      const int next = ingame->Level() + 4;
      ingame->SetLevel(next > maxLv() ? 0 : next);
    } else if (ingame->Level() < maxLv()) {
      ingame->SetLevel(ingame->Level() + 1);
    }
  }
  SetBarrels();
}

void Player_Attack_1::SuperPowerUp() {
  shotRate = superPowerUpShotRate;
  btlSpeed = superPowerUpBltSpeed;
  StandardWeapon::SuperPowerUp();
}

float Player_Attack_1::AimAngle() const {
  const engine::Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  return child ? child->eulerAngles().z : 0;
}

void Player_Attack_1::Shoot(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot || now < timeToBarrelShot) return;
  timeToBarrelShot = now + (shotRate - 0.01f) * 0.3f / static_cast<float>(allNumberBullets.size());
  const bool super = IsSuperPower();
  const int bullets = super ? 3 : 2;
  if (++bCount >= number) {
    bCount = 0;
    timeToShot = now + shotRate;
  }
  if (!demo && now >= timeToPlaySound) {
    Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Shot1, super ? 1.f : 0.6f);
    timeToPlaySound = now + (super ? 0.04f : 0.08f);
  }
  const engine::Vector3 ship = transform().position();
  for (int i = 0; i < bullets; ++i) {
    const float angle = super ? Draw(-15, 15) : Draw(-angleDelta, angleDelta);
    engine::Vector3 at = ship;
    if (super)
      at.x += (angle > 0 ? 1.f : -1.f) * Draw(0, 0.2f);
    else
      at.y += 0.5f;
    at.z = demo ? ship.z + 0.1f : GameLayer::layerBullet;
    ShipShot::Fire({idBlt, at, angle + AimAngle(), btlSpeed, kShotLifetime, targetLayer, {}, super && throughShield},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_1::MainCannonShoot() {
  const float now = Now();
  if (now < timeToShotMainCannon) return;
  if (numberAddMainCannonCount < 1) {
    timeToShotMainCannon = now + timeRateMainCannon;
  } else {
    if (now < timeToShotMainCannonDelay) return;
    timeToShotMainCannonDelay = now + rateAddMainCannon;
    if (++turnMainCannonCount > numberAddMainCannonCount) {
      turnMainCannonCount = 0;
      timeToShotMainCannon = now + timeRateMainCannon;
    }
  }
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  for (const Barrel& barrel : mainCannonBarrels) {
    engine::Vector3 at = barrel.position * scale + ship;
    at.z = demo ? ship.z + 0.1f : GameLayer::layerBullet - 0.1f;
    ShipShot::Fire({idMainCannonBlt, at, barrel.angle + AimAngle(), speedMainCannonBlt, kShotLifetime, targetLayer},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit); });
  }
  MainCannonAttack();
}

int Player_Attack_1::MissileCount() const { return rank < 3 ? 0 : rank == 3 ? 2 : 4; }

void Player_Attack_1::MainCannonAttack() {
  const int missiles = std::min<int>(MissileCount(), static_cast<int>(mainCannonPoints.size()));
  const bool shielded = IsSuperPower() && throughShield;
  for (int i = 0; i < missiles; ++i) {
    const engine::Transform* point = mainCannonPoints[static_cast<std::size_t>(i)].get();
    if (!point) continue;
    const float angle = point->eulerAngles().z;
    ShipShot::Fire({kMissile, transform().position(), angle, kMissileSpeed, kMissileLifetime, targetLayer,
                    FindAndAttackEnemy(), shielded},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit, kMissileDamageFactor); });
  }
}

engine::Transform* Player_Attack_1::FindAndAttackEnemy() {
  const auto found = engine::Physics2D::OverlapBoxAll({0, 0}, kSearchBox, 0, targetLayer);
  return TargetSearch::Nearest(found, transform().position(), listIgroneEnemies, TargetSearch::Tie::LastFound);
}
