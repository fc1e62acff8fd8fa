/*
 * Fires fans from each barrel at a pace set by whether an enemy is on the screen, and turns
 * main-cannon projectiles into attack zones. SetBarrels derives the count, interval and speed from
 * the level, and Volley uses them. OpenZone takes zones from the pool and records them in
 * listZones, so that StopAttack and OnDisable can close those still out. Overrides that call the
 * base for super power or enabling put btlSpeed back afterwards.
 */
#include "game/ship_weapons/ships/Player_Attack_21.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Player21AttackZone.h"

namespace {

// Super power changes only the interval; the super speed entry is never applied.
constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p21_, Player_Attack_21::kProjectile);
constexpr float kLongestZone = 5;
constexpr float kShotLifetime = 8;
constexpr float kFanStep = 6;
constexpr float kSlowVolley = 1;
constexpr float kScreenX = 5.4f, kScreenY = 9.6f, kScreenSearch = 20;
constexpr float kProjectileLifetime = 0.45f;

}  // namespace

const VolleyRates& Player_Attack_21::Rates() const { return kRates; }

// A rank other than 2 or 3 gets the largest radius, and ZoneDuration uses its largest factor in
// the same way.
float Player_Attack_21::ZoneRadius() const { return rank == 2 ? 3.2f : rank == 3 ? 3.8f : 4.3f; }

float Player_Attack_21::ZoneDuration() const {
  const float factor = rank == 2 ? 4.f : rank == 3 ? 4.5f : 5.f;
  // A base duration of 1 would give 4, 4.5 and 5 seconds by rank; from 1.25 on, the cap makes all
  // ranks equal.
  return std::min(Player_Get_Datas::p21_zoneDuration * factor, kLongestZone);
}

// Levels beyond the table use its last entry. In super power only the count is refreshed, so the
// super interval stays. With a start of 0.4 and 12, level 10 gives 0.35 s and a speed of 13.
void Player_Attack_21::SetBarrels() {
  const int level = Level();
  numberNormal =
      allNumberBullets[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(allNumberBullets.size()) - 1))];
  if (IsSuperPower()) return;
  shotRate = std::max(startShotRate - 0.005f * static_cast<float>(level), 0.2f);
  btlSpeed = std::min(startBltSpeed + 0.1f * static_cast<float>(level), 42.f);
}

void Player_Attack_21::SetPlayerRank(int _rank) {
  VolleyWeapon::SetPlayerRank(_rank);
  SetBarrels();
}

// The base call may overwrite btlSpeed, so it is saved before and restored after; bullets keep the
// speed of the level.
void Player_Attack_21::SuperPowerUp() {
  const float speed = btlSpeed;
  VolleyWeapon::SuperPowerUp();
  btlSpeed = speed;
}

void Player_Attack_21::OnEnable() {
  const float speed = btlSpeed;
  VolleyWeapon::OnEnable();
  btlSpeed = speed;
}

void Player_Attack_21::StopAttack() {
  VolleyWeapon::StopAttack();
  CloseZones();
}

void Player_Attack_21::OnDisable() {
  VolleyWeapon::OnDisable();
  CloseZones();
}

// Picks no target, only tells whether one is there. The limits apply to world positions around the
// origin, not around the ship: a collider at (5, -9) counts, one at (6, 0) does not.
bool Player_Attack_21::GetRandomTarget() {
  const engine::Vector3 ship = transform().position();
  const auto found = engine::Physics2D::OverlapCircleAll({ship.x, ship.y}, kScreenSearch, layerMask);
  return std::any_of(found.rbegin(), found.rend(), [](const engine::Collider2D* collider) {
    const engine::Vector3 at = collider->transform().position();
    return std::abs(at.x) <= kScreenX && std::abs(at.y) <= kScreenY;
  });
}

void Player_Attack_21::Volley(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot) return;
  // The wait is fixed when a volley fires, so an enemy that appears just after a slow volley meets
  // the next one up to a second later.
  timeToShot = now + (GetRandomTarget() ? shotRate : kSlowVolley);
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  if (!barrel) return;
  const bool shielded = IsSuperPower() && throughShield;
  const auto& barrels = barrel->transform().children();
  for (std::size_t i = 0; i < barrels.size(); ++i) {
    // With three bullets and upright barrels the first fires at 0, 6 and 12 degrees and the second
    // at 0, -6 and -12. The fan starts on the barrel's own angle and is not centred on it.
    const float step = i == 0 ? kFanStep : -kFanStep;
    const engine::Vector3 at = barrels[i]->position();
    for (int j = 0; j < number; ++j)
      ShipShot::Fire({idBlt,
                      {at.x, at.y, demo ? at.z + 0.1f : BulletDepth()},
                      barrels[i]->eulerAngles().z + static_cast<float>(j) * step,
                      btlSpeed,
                      kShotLifetime,
                      targetLayer,
                      {},
                      shielded},
                     [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_21::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  const engine::Vector3 ship = transform().position();
  // The same function serves both callbacks, so a projectile that meets nothing still opens a zone
  // where it ends.
  auto open = [this](engine::GameObject*, engine::Vector3 at) { OpenZone(at); };
  ShipShot::Fire({idMainCannonBlt,
                  {ship.x, ship.y + 1, BulletDepth()},
                  0,
                  speedMainCannonBlt,
                  kProjectileLifetime,
                  targetLayer,
                  {},
                  true},
                 open, open);
}

void Player_Attack_21::OpenZone(engine::Vector3 at) {
  // A projectile can still be flying when the ship is switched off; opening a zone then would
  // leave it out after OnDisable has closed the others.
  if (!gameObject().activeInHierarchy()) return;
  engine::GameObject* object = PoolingManager::GetObject(kZone, at);
  Player21AttackZone* zone = object ? object->GetComponent<Player21AttackZone>() : nullptr;
  if (!zone) return;
  zone->SetZone(ZoneRadius(), ZoneDuration(), [this](engine::GameObject* hit) { HitWithMainCannon(hit); });
  // Zones that closed by themselves leave the list, so it holds only the zones still out.
  std::erase_if(listZones, [](const engine::Ref<engine::GameObject>& z) { return !z || !z->activeSelf(); });
  // The pool may hand back an object that is already listed, and it must not be entered twice.
  if (std::find(listZones.begin(), listZones.end(), engine::Ref<engine::GameObject>(object)) == listZones.end())
    listZones.emplace_back(object);
}

// Hides the zones still out and forgets them all. A second call, as when OnDisable follows
// StopAttack, finds an empty list and does nothing.
void Player_Attack_21::CloseZones() {
  for (const engine::Ref<engine::GameObject>& object : listZones)
    if (object && object->activeSelf())
      if (auto* zone = object->GetComponent<Player21AttackZone>()) zone->Hide();
  listZones.clear();
}
