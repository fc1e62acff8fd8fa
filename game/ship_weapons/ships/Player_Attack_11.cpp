/*
 * Fires the scatter volleys and the main-cannon spray, both with random turns and sideways shifts.
 * FireShot handles one volley across the muzzles under the barrel object, while the spray is a
 * routine with its own fixed points that keeps firing until its time is up. The level sets the
 * spread, rate and speed of the volleys.
 */
#include "game/ship_weapons/ships/Player_Attack_11.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p11_, 88017);
constexpr float kShotLifetime = 2;
constexpr float kSuperTurn = 8;
// The main cannon's spray: three points, random turns up to 20 degrees, three bullets every 0.04 s.
const Barrel kSprayPoints[] = {Barrel(-0.2f, 0.2f, 0, 0), Barrel(0, 0.6f, 0, 0), Barrel(0.2f, 0.2f, 0, 0)};
constexpr int kMaxSprayTurn = 20;
constexpr float kSprayRate = 0.04f, kSpraySpeed = 35, kSprayLifetime = 8, kSprayShift = 0.5f;
constexpr float kShowCopyScale = 0.68f;

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

Player_Attack_11::Player_Attack_11() {
  allNumberBullets = {3, 3, 4, 4, 5, 5, 5, 6, 7, 7};
  numberSuper = 10;
}

const VolleyRates& Player_Attack_11::Rates() const { return kRates; }

void Player_Attack_11::ApplyLevel(int level) {
  // The division is on whole numbers, so the spread moves in steps of ten levels: 3 for levels 0
  // to 9, 5 for 10 to 19, then 7 held to 6.
  angleDelta = std::min(2.f * static_cast<float>(level / 10) + 3, 6.f);
  ApplyLevelRates(level, 0.005f, 1.5f, 42);
}

void Player_Attack_11::FireShot(int idBlt) {
  if (!barrel) return;
  const bool super = IsSuperPower();
  for (engine::Transform* muzzle : barrel->transform().children())
    for (int i = 0; i < (super ? 2 : 1); ++i) {
      const float angle = super ? Draw(-kSuperTurn, kSuperTurn) : Draw(-angleDelta, angleDelta);
      engine::Vector3 at = muzzle->position();
      // The shift follows the sign of the turn: a positive turn moves the bullet to the right,
      // zero or a negative one to the left.
      at.x += Draw(0, super ? 0.2f : 0.1f) * (angle > 0 ? 1.f : -1.f);
      if (!super) at.y += 0.5f;
      at.z = demo ? muzzle->position().z + 0.1f : BulletDepth();
      ShipShot::Fire({idBlt,
                      at,
                      angle + muzzle->eulerAngles().z,
                      btlSpeed,
                      kShotLifetime,
                      targetLayer,
                      {},
                      super && throughShield},
                     [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
    }
}

void Player_Attack_11::MainCannonShoot() {
  if (MainCannonShotDue()) StartRoutine(IEMainCannonAttack());
}

engine::Routine Player_Attack_11::IEMainCannonAttack() {
  // The end is fixed at the start, so a rank change during the spray does not alter its length.
  // Ship position and scale are read anew for each salvo, so the spray follows a moving ship.
  const float end = Now() + SprayDuration();
  while (Now() < end) {
    const engine::Vector3 w = transform().position();
    const float scale = transform().localScale().x;
    for (const Barrel& point : kSprayPoints) {
      const int turn = engine::Random::Global().Range(-kMaxSprayTurn, kMaxSprayTurn);
      // The sign runs opposite to FireShot's: here zero and negative turns shift to the right.
      const float side = turn < 1 ? 1.f : -1.f;
      // The spray points are plain offsets, not child objects, so the ship's scale must be applied
      // by hand: at scale 0.5 the middle point sits 0.3 above the ship, not 0.6.
      const engine::Vector3 at{point.position.x * scale + w.x + side * Draw(0, kSprayShift),
                               point.position.y * scale + w.y, demo ? w.z + 0.1f : BulletDepth()};
      engine::GameObject* shot =
          ShipShot::Fire({idMainCannonBlt,
                          at,
                          point.angle + AimAngle() + static_cast<float>(turn),
                          kSpraySpeed,
                          kSprayLifetime,
                          targetLayer,
                          {},
                          !demo},
                         [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit); });
      if (shot && demo) shot->transform().SetLocalScale({kShowCopyScale, kShowCopyScale, 1});
    }
    co_await engine::WaitForSeconds{kSprayRate};
  }
}
