/*
 * Fires one bullet per entry of a barrel table, and shells plus missiles from the main cannon.
 * SetBarrels points currentListBarrels at the set for the level, and Volley reads that set or the
 * super set, so a level change takes effect only after SetBarrels. MainCannonShoot asks once
 * whether a shot is due and then fires shells and missiles together. Damage is dealt later, in the
 * callbacks given to ShipShot::Fire.
 */
#include "game/ship_weapons/ships/Player_Attack_3.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

constexpr VolleyRates kRates{80007, 80008, 0.15f, 0.08f, 30, 50, 0.12f, 0.03f, 35, 50, 18, 80009};
constexpr float kShotLifetime = 2;
constexpr int kMissile = 88001;
// The damage factor is passed to HitWithMainCannon on a missile's hit; shells go through
// FireShells instead.
constexpr float kMissileSpeed = 24, kMissileLifetime = 6, kMissileDamageFactor = 5;

using Set = Player_Attack_3::BarrelSet;

}  // namespace

// One row per level index, holding 3, 4, 5, 6, 7, 8, 9, 12, 13 and 14 barrels. An entry is x, y, z
// and angle, and barrels off the middle come in mirrored pairs: 1 on the left matches 359, one
// degree the other way, on the right. The table is built on the first call, and each weapon copies
// it into listAllBarrels.
const std::array<Set, VolleyWeapon::kLevelSets>& Player_Attack_3::DefaultBarrelSets() {
  static const std::array<Set, kLevelSets> sets{{
      {{-0.7f, 0.9f, 0, 0}, {0, 1.6f, 0, 0}, {0.7f, 0.9f, 0, 0}},
      {{-0.3f, 1.25f, 0, 0}, {0.3f, 1.25f, 0, 0}, {-0.9f, 0.75f, 0, 1}, {0.9f, 0.75f, 0, 359}},
      {{0, 1.5f, 0, 0}, {0.6f, 1.1f, 0, 359}, {-0.6f, 1.1f, 0, 1}, {1.2f, 0.5f, 0, 358}, {-1.2f, 0.5f, 0, 2}},
      {{0.3f, 1.4f, 0, 359.5f},
       {-0.3f, 1.4f, 0, 0.5f},
       {0.9f, 1, 0, 358.5f},
       {-0.9f, 1, 0, 1.5f},
       {1.5f, 0.5f, 0, 357.5f},
       {-1.5f, 0.5f, 0, 2.5f}},
      {{0, 1.4f, 0, 0},
       {0.5f, 1.2f, 0, 359},
       {-0.5f, 1.2f, 0, 1},
       {1, 1, 0, 358},
       {-1, 1, 0, 2},
       {1.5f, 0.5f, 0, 357},
       {-1.5f, 0.5f, 0, 3}},
      {{0.2f, 1.3f, 0, 359.5f},
       {-0.2f, 1.3f, 0, 0.5f},
       {0.6f, 1.1f, 0, 358.5f},
       {-0.6f, 1.1f, 0, 1.5f},
       {1, 0.5f, 0, 357.5f},
       {-1, 0.5f, 0, 2.5f},
       {1.4f, 0.5f, 0, 356.5f},
       {-1.4f, 0.5f, 0, 3.5f}},
      {{0, 1.4f, 0, 0},
       {0.4f, 1.2f, 0, 359},
       {-0.4f, 1.2f, 0, 1},
       {0.8f, 1, 0, 358},
       {-0.8f, 1, 0, 2},
       {1.2f, 0.5f, 0, 357},
       {-1.2f, 0.5f, 0, 3},
       {1.6f, 0.5f, 0, 356},
       {-1.6f, 0.5f, 0, 4}},
      {{0.3f, 1.4f, 0, 359.5f},
       {-0.3f, 1.4f, 0, 0.5f},
       {0.9f, 1.2f, 0, 358.5f},
       {-0.9f, 1.2f, 0, 1.5f},
       {1.5f, 1, 0, 357.5f},
       {-1.5f, 1, 0, 2.5f},
       {1.25f, 0.6f, 0, 356.5f},
       {-1.25f, 0.6f, 0, 3.5f},
       {1.5f, 0.4f, 0, 355.5f},
       {-1.5f, 0.4f, 0, 4.5f},
       {1.75f, 0.2f, 0, 354.5f},
       {-1.75f, 0.2f, 0, 5.5f}},
      {{0, 1.4f, 0, 0},
       {0.3f, 1.4f, 0, 359},
       {-0.3f, 1.4f, 0, 1},
       {0.9f, 1.2f, 0, 358},
       {-0.9f, 1.2f, 0, 2},
       {1.5f, 1, 0, 357},
       {-1.5f, 1, 0, 3},
       {1.25f, 0.6f, 0, 356},
       {-1.25f, 0.6f, 0, 4},
       {1.5f, 0.4f, 0, 355},
       {-1.5f, 0.4f, 0, 5},
       {1.75f, 0.2f, 0, 354},
       {-1.75f, 0.2f, 0, 6}},
      {{0.25f, 1.4f, 0, 359.5f},
       {-0.25f, 1.4f, 0, 0.5f},
       {0.75f, 1.2f, 0, 358.5f},
       {-0.75f, 1.2f, 0, 1.5f},
       {1.25f, 1, 0, 357.5f},
       {-1.25f, 1, 0, 2.5f},
       {1.25f, 0.6f, 0, 356.5f},
       {-1.25f, 0.6f, 0, 3.5f},
       {1.5f, 0.4f, 0, 355.5f},
       {-1.5f, 0.4f, 0, 4.5f},
       {1.75f, 0.2f, 0, 354.5f},
       {-1.75f, 0.2f, 0, 5.5f},
       {2, 0, 0, 353.5f},
       {-2, 0, 0, 6.5f}},
  }};
  return sets;
}

// Six mirrored pairs without a centre barrel, turned from 1 to 11 degrees off the middle. The
// constructor takes numberSuper from the size of its copy, so adding a barrel here needs no second
// edit.
const Set& Player_Attack_3::DefaultSuperBarrels() {
  static const Set set{{0.1f, 1.4f, 0, 359}, {-0.1f, 1.4f, 0, 1}, {0.3f, 1.2f, 0, 357}, {-0.3f, 1.2f, 0, 3},
                       {0.5f, 1, 0, 355},    {-0.5f, 1, 0, 5},    {0.7f, 0.8f, 0, 353}, {-0.7f, 0.8f, 0, 7},
                       {0.9f, 0.6f, 0, 351}, {-0.9f, 0.6f, 0, 9}, {1.2f, 0.4f, 0, 349}, {-1.2f, 0.4f, 0, 11}};
  return set;
}

const VolleyRates& Player_Attack_3::Rates() const { return kRates; }

void Player_Attack_3::SetBarrels() {
  const int level = Level();
  // Points into this weapon's own array, so it stays valid as long as the weapon does. It is set
  // in super power too, which leaves the level's set ready for when that ends.
  currentListBarrels = &listAllBarrels[static_cast<std::size_t>(LevelIndex(level))];
  numberNormal = static_cast<int>(currentListBarrels->size());
  if (IsSuperPower()) return;
  // At level 10 the speed would be 30 + 10 * 1.15 = 41.5, which the cap cuts to 38, and the shot
  // interval is 0.01 shorter.
  ApplyLevelRates(level, 0.001f, 1.15f, 38);
}

// The count goes unused because the chosen set's length decides how many bullets leave.
void Player_Attack_3::Volley(int /*number*/, int idBlt) {
  // Before the first SetBarrels there is no level set, and the super set stands in for it.
  const BarrelSet& barrels = IsSuperPower() || !currentListBarrels ? superBarrels : *currentListBarrels;
  const float now = Now();
  if (now < timeToShot) return;
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot2, 0.5f, 0.3f);
  const bool shielded = IsSuperPower() && throughShield;
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  for (const Barrel& barrel : barrels) {
    // The x scale serves all axes, so the ship is expected to be scaled evenly. Aiming turns the
    // bullets but not the barrel offsets.
    engine::Vector3 at = barrel.position * scale + ship;
    // Set after the sum, which would otherwise carry the ship's own depth.
    at.z = BulletDepth();
    ShipShot::Fire({idBlt, at, barrel.angle + AimAngle(), btlSpeed, kShotLifetime, targetLayer, {}, shielded},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_3::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  // The shells pass shields in any mode, while the missiles that follow do so only in super power
  // with throughShield set.
  FireShells(mainCannonBarrels, true);
  MainCannonAttack();
}

void Player_Attack_3::MainCannonAttack() {
  // Rank 4 asks for 4 missiles, but with only 2 points 2 are fired.
  const int missiles = std::min<int>(MissileCount(), static_cast<int>(mainCannonPoints.size()));
  const bool shielded = IsSuperPower() && throughShield;
  const engine::Vector3 ship = transform().position();
  for (int i = 0; i < missiles; ++i) {
    engine::Transform* point = mainCannonPoints[static_cast<std::size_t>(i)].get();
    // An empty slot costs its missile; no later point takes its place.
    if (!point) continue;
    // Missiles start at the ship, and the point gives only the starting direction: an offset of
    // (-1, 1) gives 45, counted from straight up.
    const engine::Vector3 toPoint = point->position() - ship;
    // Straight down when the point sits on the ship.
    const float angle =
        engine::Vector2{toPoint.x, toPoint.y}.magnitude() < 1e-15f ? -90.f : BulletAngle::Of({toPoint.x, toPoint.y});
    ShipShot::Fire({kMissile, ship, angle, kMissileSpeed, kMissileLifetime, targetLayer, point, shielded},
                   [this](engine::GameObject* hit, engine::Vector3 at) {
                     DestroyedEffect(at);
                     HitWithMainCannon(hit, kMissileDamageFactor);
                   });
  }
}

void Player_Attack_3::DestroyedEffect(engine::Vector3 position) {
  // The 3 is the length of allDestroyEffects and must change with it.
  const int effect = allDestroyEffects[static_cast<std::size_t>(engine::Random::Global().Range(0, 3))];
  // The pool may return nothing, in which case the hit goes on without an effect.
  if (engine::GameObject* fx = PoolingManager::GetObject(effect, position)) fx->SetActive(true);
}
