/*
 * Fires ship 5's volleys and its main-cannon laser. SetBarrels turns the power level into a
 * pattern number and, outside super power, into interval and speed; Volley waits for the interval,
 * looks the pattern up and fires two splayed shots per column and row, whose hits come back
 * through HitWithWingCannon. The laser is taken from the pool, set up completely and switched on
 * last.
 */
#include "game/ship_weapons/ships/Player_Attack_5.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/shared/Physics_Laser.h"
#include "game/ship_weapons/ships/Player_5_Lasers.h"

namespace {

constexpr VolleyRates kRates{80104, 80104, 0.12f, 0.06f, 30, 50, 0.12f, 0.03f, 30, 50, 0, Player_Attack_5::kLaser};
constexpr int kSmall = 80104, kLarge = 80105;
constexpr float kUntilOffScreen = 10;  // longer than any flight across the field

}  // namespace

Player_Attack_5::Player_Attack_5() { numberSuper = 1; }

const VolleyRates& Player_Attack_5::Rates() const { return kRates; }

// A life of 0 here means no time limit and is turned into a real life by FlightLife. Super power
// ignores the number; a number outside 1 to 5 gets the strongest normal pattern.
Player_Attack_5::Pattern Player_Attack_5::PatternOf(int number, bool super) {
  if (super) return {kLarge, kLarge, 0.75f, 3, 2};
  switch (number) {
    case 1: return {kSmall, kSmall, 0, 0, 1};
    case 2: return {kSmall, kLarge, 0, 0, 1};
    case 3: return {kLarge, kLarge, 0, 0, 1};
    case 4: return {kSmall, kLarge, 0.75f, 0, 1};
    case 5: return {kSmall, kSmall, 0.75f, 3, 1};
    default: return {kLarge, kLarge, 0.75f, 3, 1};
  }
}

float Player_Attack_5::FlightLife(float life) { return life > 0 ? life : kUntilOffScreen; }

// Levels 0 and 1 both read the first entry, and levels above 10 the last. In super power the
// pattern number is still updated but interval and speed are left alone. At level 10 the interval
// is 0.12 - 10 * 0.00689 = 0.0511 s.
void Player_Attack_5::SetBarrels() {
  const int level = Level();
  numberNormal = allNumberBullets[static_cast<std::size_t>(std::clamp(level - 1, 0, kLevelSets - 1))];
  if (!IsSuperPower()) ApplyLevelRates(level, 0.00689f, 0.5f, 45);
}

void Player_Attack_5::Volley(int number, int /*idBlt*/) {
  const float now = Now();
  if (now < timeToShot) return;
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  const bool super = IsSuperPower();
  const Pattern pattern = PatternOf(number, super);
  const engine::Vector3 ship = transform().position();
  for (int c = 0; c < 3; ++c) {
    const bool middle = c == 1;
    const int id = middle ? pattern.middleId : pattern.sideId;
    const float life = FlightLife(middle ? pattern.middleLife : pattern.sideLife);
    // Columns stand at -0.8, 0 and 0.8, or at -1, 0 and 1 in super power.
    const float x = super ? static_cast<float>(c - 1) : 0.8f * static_cast<float>(c) - 0.8f;
    // The splay in degrees to either side. The second row, fired in super power, multiplies it by
    // 4: 2 becomes 8 at the sides and 4 becomes 16 in the middle.
    const float b = super ? (middle ? 4.f : 2.f) : (middle ? 7.f : 5.f);
    const engine::Vector3 at{ship.x + x, ship.y + (middle ? 1.5f : 0.75f), BulletDepth()};
    for (int r = 0; r < pattern.rows; ++r)
      for (float s : {-1.f, 1.f})
        ShipShot::Fire({id, at, s * b * (r == 0 ? 1.f : 4.f), btlSpeed, life, targetLayer, {}, super && throughShield},
                       [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_5::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  engine::GameObject* laser = PoolingManager::GetObject(kLaser, transform().position());
  if (!laser) return;
  laser->transform().SetParent(transform().parent());
  laser->transform().SetLocalScale(engine::Vector3::one());
  // Rank 2 gives laser level 0, rank 3 level 1, and rank 4 or more level 2.
  if (auto* groups = laser->GetComponent<Player_5_Lasers>()) groups->SetLaserLevel(std::min(rank - 2, 2));
  // The laser is not active yet, so inactive children must be included or beams would miss their
  // damage. Each beam rolls its own critical hit, which doubles it.
  for (Physics_Laser* beam : laser->GetComponentsInChildren<Physics_Laser>(true)) {
    const bool crit = engine::Random::Global().Range(0.f, 1.f) <= Player_Get_Datas::GetMainCannonCritPercent();
    beam->SetDamage(GetMainCannonDamage() * (crit ? 2.f : 1.f));
  }
  laser->SetActive(true);
}
