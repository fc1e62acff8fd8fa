/*
 * Supplies the two kinds of shot that ShotRunWeapon fires: FireShot for the randomly scattered
 * bullets and MainCannonShoot for the evenly spaced fan of shells. The base class gets its ids,
 * intervals and speeds from kRates and its bullet counts from the constructor. Both shots read the
 * super-power state at the moment of firing.
 */
#include "game/ship_weapons/ships/Player_Attack_20.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

// The speed caps sit below the catalogue's 31 and 36.
constexpr VolleyRates kRates{88039, 88040, 0.08f, 0.06f, 31, 25, 0.05f, 0.06f, 36, 30, 18, 88037};
constexpr float kShotLifetime = 5, kShellLifetime = 6;
constexpr float kFanStart = 20, kFanWidth = 140;

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

const VolleyRates& Player_Attack_20::Rates() const { return kRates; }

Player_Attack_20::Player_Attack_20() {
  allNumberBullets = {6, 6, 8, 8, 10, 10, 12, 12, 14, 14};
  numberSuper = 18;
}

// A normal bullet shifted 0.5 to the right turns 1 degree left, back toward the middle; in super
// power the sign flips and it turns 1 degree right, so the spray widens.
void Player_Attack_20::FireShot(int idBlt) {
  const bool super = IsSuperPower();
  const engine::Vector3 ship = transform().position();
  for (int i = 0; i < (super ? 3 : 1); ++i) {
    const float side = Draw(-1, 1) < 0 ? 1.f : -1.f;
    const float shift = side * (super ? Draw(0, 0.8f) : Draw(0, 0.5f));
    const float lean = super ? -shift : shift;
    const engine::Vector3 at{ship.x + shift, ship.y + 0.5f, BulletDepth()};
    ShipShot::Fire(
        {idBlt, at, 2 * lean + AimAngle(), btlSpeed, kShotLifetime, targetLayer},
        [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit, Executable::BelowBossIds); });
  }
}

// The step is a whole number, so the fan may end short of 160 degrees: 8 shells give 140 / 7 = 20
// and end at 160, while 10 give 140 / 9 = 15 and end at 155. The divisor of 1 below three shells
// avoids dividing by zero for a single shell.
std::vector<float> Player_Attack_20::ShellFan() const {
  const int shells = allMainNumberBullets[static_cast<std::size_t>(std::clamp(rank - 2, 0, 2))];
  std::vector<float> angles;
  if (shells < 1) return angles;
  const int step = static_cast<int>(kFanWidth) / (shells < 3 ? 1 : shells - 1);
  for (int i = 0; i < shells; ++i) angles.push_back(kFanStart + static_cast<float>(step * i));
  return angles;
}

void Player_Attack_20::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  const bool shielded = IsSuperPower() && throughShield;
  for (float aim : ShellFan())
    ShipShot::Fire({idMainCannonBlt,
                    transform().position(),
                    aim - 90,
                    speedMainCannonBlt,
                    kShellLifetime,
                    targetLayer,
                    {},
                    shielded},
                   [this](engine::GameObject* hit, engine::Vector3 at) { ExplodingShellHit(hit, at, idDestroyEfx); });
}
