/*
 * Supplies one ship's settings and shots to the shot-run weapon it derives from. ApplyLevel sets
 * the fan width that FireShot draws its angles from, while the main cannon fires shells and
 * missiles together on one shared timer. Super power widens the fan, adds a bullet and, with
 * throughShield, passes the shield flag to bullets and missiles.
 */
#include "game/ship_weapons/ships/Player_Attack_1.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/core/TargetSearch.h"

namespace {

constexpr VolleyRates kRates{80001, 80002, 0.08f, 0.06f, 31, 50, 0.05f, 0.03f, 36, 50, 18, 80003};
constexpr float kShotLifetime = 2;
constexpr int kMissile = 88004;
constexpr float kMissileSpeed = 24, kMissileLifetime = 6, kMissileDamageFactor = 5;
constexpr engine::Vector2 kSearchBox{10.8f, 24};

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

const VolleyRates& Player_Attack_1::Rates() const { return kRates; }

Player_Attack_1::Player_Attack_1() {
  allNumberBullets = {3, 4, 5, 6, 7, 8, 9, 12, 13, 14};
  numberSuper = 20;
}

void Player_Attack_1::ApplyLevel(int level) {
  // The division drops the remainder, so the fan widens every 10 levels: 5 up to level 9, 11 at
  // level 25, and the cap of 15 from level 40.
  angleDelta = std::min(5.f + static_cast<float>(level / 10) * 3, 15.f);
  ApplyLevelRates(level, 0.0035f, 1.1f, 42);
}

void Player_Attack_1::FireShot(int idBlt) {
  const bool super = IsSuperPower();
  const engine::Vector3 ship = transform().position();
  for (int i = 0; i < (super ? 3 : 2); ++i) {
    const float angle = super ? Draw(-15, 15) : Draw(-angleDelta, angleDelta);
    engine::Vector3 at = ship;
    // The sign of the drawn angle picks the side, so the start shifts up to 0.2 one way or the
    // other; AimAngle is added later and has no say in it.
    if (super) at.x += (angle > 0 ? 1.f : -1.f) * Draw(0, 0.2f);
    else at.y += 0.5f;
    at.z = BulletDepth();
    ShipShot::Fire({idBlt, at, angle + AimAngle(), btlSpeed, kShotLifetime, targetLayer, {}, super && throughShield},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_1::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  FireShells(mainCannonBarrels, false);
  MainCannonAttack();
}

int Player_Attack_1::MissileCount() const { return rank < 3 ? 0 : rank == 3 ? 2 : 4; }

void Player_Attack_1::MainCannonAttack() {
  // Capped by the points present: rank 4 with 3 points fires 3 missiles. An empty point costs its
  // missile.
  const int missiles = std::min<int>(MissileCount(), static_cast<int>(mainCannonPoints.size()));
  const bool shielded = IsSuperPower() && throughShield;
  for (int i = 0; i < missiles; ++i) {
    const engine::Transform* point = mainCannonPoints[static_cast<std::size_t>(i)].get();
    if (!point) continue;
    const float angle = point->eulerAngles().z;
    // The missile starts at the ship and takes just its angle from the point. The target is
    // searched for again for each missile and is null when none is found.
    ShipShot::Fire({kMissile, transform().position(), angle, kMissileSpeed, kMissileLifetime, targetLayer,
                    FindAndAttackEnemy(), shielded},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit, kMissileDamageFactor); });
  }
}

engine::Transform* Player_Attack_1::FindAndAttackEnemy() {
  // The box is centred on the world origin, not the ship, so moving the ship changes which enemy
  // is nearest but not which are searched.
  const auto found = engine::Physics2D::OverlapBoxAll({0, 0}, kSearchBox, 0, targetLayer);
  return TargetSearch::Nearest(found, transform().position(), listIgroneEnemies, TargetSearch::Tie::LastFound);
}
