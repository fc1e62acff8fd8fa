/*
 * Runs each wing gun burst and each clone launch as a routine, so that shots and flights spread
 * over time without holding up the frame. SetBarrels turns the power level into a number of pairs,
 * Volley starts a burst when one is due, and ShotAllBarrels fires it pair by pair. A clone's
 * flight is a chain of callbacks: out to its formation point, then the drift upward, then
 * DestroyMainBullet for the blast and the return to the pool.
 */
#include "game/ship_weapons/ships/Player_Attack_13.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Player13_Clone.h"

namespace {

constexpr VolleyRates kRates{88022, 88023, 0.3f, 0.18f, 24, 50, 0.3f, 0.18f, 26, 50, 2, 0};
constexpr float kShotLifetime = 2;
constexpr float kMaxPairGap = 0.05f;
constexpr int kTopLevel = 10;

}  // namespace

const VolleyRates& Player_Attack_13::Rates() const { return kRates; }

// The pair count is refreshed even in super power, so it is right when that ends, but the rates
// are left alone until then. At level 3 the interval is 0.3 - 3 * 0.003 = 0.291 s.
void Player_Attack_13::SetBarrels() {
  const int level = Level();
  numberNormal = allNumberBullets[static_cast<std::size_t>(std::clamp(level, 0, kTopLevel))];
  if (IsSuperPower()) return;
  ApplyLevelRates(level, 0.003f, 0.5f, 42);
}

void Player_Attack_13::Volley(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot) return;
  // The burst runs on its own from here: stopping the attack ends new volleys, not the pairs still
  // to come.
  StartRoutine(ShotAllBarrels(idBlt, number));
  timeToShot = now + shotRate;
}

engine::Routine Player_Attack_13::ShotAllBarrels(int idBlt, int number) {
  // A count below 1 would also divide by zero just below.
  if (!barrel || number < 1) co_return;
  // Dividing by the count keeps the fan narrower than the ship's x scale: at scale 1 ten pairs
  // step out by 0.1, the last one 0.9 from its muzzle.
  const float step = transform().localScale().x / static_cast<float>(number);
  // The waits of a burst add up to no more than the shot interval. Eight pairs at 0.27 s wait
  // 0.034 s each; two pairs at 0.3 s would wait 0.15 and are capped at 0.05.
  const float rate = std::min(shotRate / static_cast<float>(number), kMaxPairGap);
  engine::Transform& muzzles = barrel->transform();
  for (int b = 0; b < number; ++b) {
    for (int m = 0; m < 2 && m < muzzles.childCount(); ++m) {
      const float side = m == 0 ? -1.f : 1.f;
      // Read anew for each pair, so a burst follows the ship while it moves.
      engine::Vector3 at = muzzles.GetChild(m)->position();
      at.x += side * step * static_cast<float>(b);
      at.z = demo ? muzzles.position().z + 0.1f : BulletDepth();
      const bool super = IsSuperPower();
      ShipShot::Fire({idBlt,
                      at,
                      -side * kStepAngle * static_cast<float>(b),
                      btlSpeed,
                      kShotLifetime,
                      targetLayer,
                      {},
                      super && throughShield},
                     [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
    }
    PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
    co_await engine::WaitForSeconds{rate};
  }
}

void Player_Attack_13::MainCannonShoot() {
  if (MainCannonShotDue()) StartRoutine(IEMainCannonAttack());
}

engine::Transform* Player_Attack_13::Formation() const { return FormationOfRank(parentPoints, rank); }

engine::Routine Player_Attack_13::IEMainCannonAttack() {
  if (engine::Transform* formation = Formation()) {
    // The points are copied as positions at launch, so the clones keep their goals when the ship
    // moves on.
    std::vector<engine::Vector3> points;
    for (engine::Transform* point : formation->children()) points.push_back(point->position());
    const engine::Vector3 ship = transform().position();
    for (const engine::Vector3& point : points) {
      engine::GameObject* object = PoolingManager::GetObject(Player13_Clone::kPool);
      Player13_Clone* clone = object ? object->GetComponent<Player13_Clone>() : nullptr;
      if (!clone) continue;
      const float z = demo && barrel ? barrel->transform().position().z + 0.1f : BulletDepth();
      object->transform().SetPosition({ship.x, ship.y, z});
      const float scale = demo ? kShowCopyCloneScale : 1;
      object->transform().SetLocalScale({scale, scale, 1});
      object->transform().SetEulerAngles({0, 0, 0});
      // Switched on only after it is placed, scaled and turned, so nothing of its last use shows.
      object->SetActive(true);
      if (demo) allBullets.emplace_back(object);
      clone->owner = this;
      // A clone can outlive the weapon, so the reference is tested when the drift ends; without a
      // weapon the clone ends itself.
      auto drift = [weapon = engine::Ref<Player_Attack_13>(this)](Player13_Clone& c) {
        engine::Vector3 above = c.transform().position();
        above.y += kDriftHeight;
        c.StartRoutine(c.MoveObject(above, kDriftSpeed, [weapon](Player13_Clone& drifted) {
          if (weapon) weapon->DestroyMainBullet(drifted);
          else drifted.DestroyMainBullet();
        }));
      };
      clone->StartRoutine(clone->MoveObject(point, kCloneSpeed, drift));
    }
  }
  co_await engine::NextFrame{};
}

void Player_Attack_13::DestroyMainBullet(Player13_Clone& clone) {
  Player13_Clone::ExpAttack(this, clone.transform().position(), targetLayer, idDestroyEfx);
  PoolingManager::PoolObject(&clone.gameObject());
}

void Player_Attack_13::OnDisable() {
  VolleyWeapon::OnDisable();
  // Clones of a weapon that is no demo finish by themselves, as their routines run on the clones.
  if (!demo) return;
  for (const engine::Ref<engine::GameObject>& clone : allBullets)
    if (clone) PoolingManager::PoolObject(clone.get());
  allBullets.clear();
}
