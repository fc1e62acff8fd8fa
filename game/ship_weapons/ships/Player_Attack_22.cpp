/*
 * Turns a bullet count or a rank into shot positions and angles, then hands each shot to
 * ShipShot::Fire with a callback that deals the damage on a hit. Spread and RingAngles only
 * compute; Volley and MainCannonShoot check their timers first, so calling them early fires
 * nothing. SetBarrels must run after a level change to refresh the bullet count.
 */
#include "game/ship_weapons/ships/Player_Attack_22.h"

#include "engine/core/GameObject.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p22_, 88048);
constexpr float kLifetime = 5;
constexpr int kExtraShellsAbility = 4;

}  // namespace

const VolleyRates& Player_Attack_22::Rates() const { return kRates; }

void Player_Attack_22::SetBarrels() {
  const int level = Level();
  // Levels can share an entry: level 3 gives 3 bullets although entry 3 holds 4, so go through
  // LevelIndex.
  numberNormal = allNumberBullets[static_cast<std::size_t>(LevelIndex(level))];
  if (!IsSuperPower()) ApplyLevelRates(level, 0.005f, 1.5f, 42);
}

std::vector<Player_Attack_22::SpreadShot> Player_Attack_22::Spread(int number) const {
  std::vector<SpreadShot> shots;
  const bool even = number % 2 == 0;
  // The half steps keep the gap across the middle as wide as the others: 4 bullets with spacing.x
  // 0.3 and deltaAngle 5 stand 0.15 and 0.45 out, turned 2.5 and 7.5 degrees.
  const float hx = even ? spacing.x * 0.5f : 0;
  const float hTurn = even ? deltaAngle * 0.5f : 0;
  int first = 0;
  if (!even || hx == 0) {
    shots.push_back({0, startY, 0});
    first = 1;
  }
  for (int i = first; i <= first + number / 2 - 1; ++i)
    for (int side : directs) {
      const float d = static_cast<float>(side), step = static_cast<float>(i);
      shots.push_back({d * (spacing.x * step + hx), startY + spacing.y * step, d * (deltaAngle * step + hTurn)});
    }
  return shots;
}

std::vector<float> Player_Attack_22::RingAngles() const {
  const int count = rank == 2 ? 6 : rank == 3 ? 7 : 8;
  std::vector<float> angles;
  // Dividing by count, not count - 1, keeps the last projectile off the first on a full circle: 6
  // give 0, 60 and so on to 300.
  for (int i = 0; i < count; ++i)
    angles.push_back(startAngle + arcRange / static_cast<float>(count) * static_cast<float>(i));
  return angles;
}

void Player_Attack_22::Volley(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot) return;
  // The timer moves and the sound plays even if the next check then stops the bullets.
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  if (!barrel || idBlt == -1) return;
  const std::vector<SpreadShot> spread = Spread(number);
  for (engine::Transform* point : barrel->transform().children()) {
    const engine::Vector3 at = point->position();
    for (const SpreadShot& shot : spread) {
      const float angle = point->eulerAngles().z + shot.turn;
      ShipShot::Fire({idBlt,
                      {at.x + shot.x, at.y + shot.y, BulletDepth()},
                      angle,
                      btlSpeed,
                      kLifetime,
                      targetLayer,
                      {},
                      throughShield},
                     [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
    }
  }
}

void Player_Attack_22::MainCannonShoot() {
  if (Now() < timeToShotMainCannon) return;
  // Set before MainCannonShotDue is asked, and zero in a demo whatever the abilities.
  numberAddMainCannonCount = demo ? 0 : AbilityCount(kExtraShellsAbility);
  if (!MainCannonShotDue()) return;
  const engine::Vector3 ship = transform().position();
  for (float angle : RingAngles())
    ShipShot::Fire({idMainCannonBlt,
                    {ship.x, ship.y, BulletDepth()},
                    angle,
                    speedMainCannonBlt,
                    kLifetime,
                    targetLayer,
                    {},
                    throughShield},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit); });
}
