/*
 * Fires a whole volley at once from fixed centre barrels and two swinging side barrels, and sends
 * main-cannon shells out in pairs. `GetBarrels` turns level and super power into a list of start
 * points and angles, which `Volley` fires on its own timer. `RotateClamp` changes the side
 * barrels' angles frame by frame, and `GetBarrels` reads them from the transforms, so the swing
 * reaches the shots without a direct call between the two.
 */
#include "game/ship_weapons/ships/Player_Attack_17.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p17_, 88029);
constexpr float kShotLifetime = 2, kShellLifetime = 8;
constexpr float kSpacing = 0.8f;
constexpr float kSwingStart = 6, kSwingStep = 0.1f, kSwingLimit = 7;
constexpr float kPairGap = 0.2f;
constexpr float kShowCopyShellScale = 0.68f;

}  // namespace

const VolleyRates& Player_Attack_17::Rates() const { return kRates; }

void Player_Attack_17::SetBarrels() {
  numberNormal = allNumberBullets[static_cast<std::size_t>(LevelIndex(Level()))];
  // The zero steps keep rate and speed from changing with the level; here a level only changes the
  // barrels. In super power the call is left out, so the rates in force stay.
  if (!IsSuperPower()) ApplyLevelRates(0, 0, 0, 42);
}

void Player_Attack_17::OnEnable() {
  VolleyWeapon::OnEnable();
  StartRoutine(RotateClamp());
}

// Yields 3 barrels up to level 1, then 4 up to level 3, 5 up to 5, 6 up to 7 and 7 above, with 8
// in super power; a missing side barrel shortens the list. Centre shots start 1 ahead of the ship
// at angle 0, side shots take their barrel's place and angle.
std::vector<Barrel> Player_Attack_17::GetBarrels(int lv, bool isSuper) const {
  const engine::Vector3 w = transform().position();
  const engine::Vector3 c0{w.x, w.y + 1, w.z};
  float c = kSpacing * transform().localScale().x;
  // The spacing follows the scale of the ship and its first child, so a smaller ship keeps its
  // proportions. At scale 1 it is 0.8, and the four centre shots of super power sit at -1.2, -0.4,
  // 0.4 and 1.2.
  if (transform().childCount() > 0) c *= transform().GetChild(0)->localScale().x;
  const float f = c / 2;
  std::vector<Barrel> entries;
  auto centre = [&](float x) { entries.emplace_back(x, c0.y, c0.z, 0); };
  auto side = [&](int i, float dx) {
    const engine::Transform* b = barrels[static_cast<std::size_t>(i)].get();
    if (!b) return;
    const engine::Vector3 p = b->position();
    entries.emplace_back(p.x + dx, p.y, p.z, b->eulerAngles().z);
  };
  auto sidePairs = [&] {
    for (int k = 0; k < 2; ++k) {
      side(0, -f + static_cast<float>(k) * c);
      side(1, -f + static_cast<float>(k) * c);
    }
  };
  if (isSuper) {
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) centre(c0.x + x * c);
    sidePairs();
  } else if (lv <= 1) {
    centre(c0.x);
    side(0, 0);
    side(1, 0);
  } else if (lv <= 3) {
    centre(c0.x - 0.5f * c);
    centre(c0.x + 0.5f * c);
    side(0, 0);
    side(1, 0);
  } else if (lv <= 5) {
    centre(c0.x);
    sidePairs();
  } else if (lv <= 7) {
    for (int k = 0; k < 2; ++k) {
      const float dx = -f + static_cast<float>(k) * c;
      centre(c0.x + dx);
      side(0, dx);
      side(1, dx);
    }
  } else {
    for (float x : {-1.f, 0.f, 1.f}) centre(c0.x + x * c);
    sidePairs();
  }
  return entries;
}

void Player_Attack_17::Volley(int /*number*/, int idBlt) {
  const float now = Now();
  // The weapon keeps its own interval here, so calls that come too early do nothing. The next time
  // counts from the actual shot, so a late call is not made up for by a faster one.
  if (now < timeToShot) return;
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  const bool super = IsSuperPower();
  for (const Barrel& entry : GetBarrels(Level(), super)) {
    const engine::Vector3 at{entry.position.x, entry.position.y, demo ? entry.position.z + 0.1f : BulletDepth()};
    ShipShot::Fire(
        {idBlt, at, entry.angle, btlSpeed, kShotLifetime, targetLayer, {}, super && throughShield},
        [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit, Executable::BelowBossIds); });
  }
}

// The swing moves between 0 and 7 degrees, starting at 6 and rising. At time scale 1 it takes
// about 10 frames to the top and 70 down to 0. The step is per frame, scaled by the time scale, so
// a scale of 0 freezes the barrels. The first barrel subtracts the swing and the other adds it,
// which makes them mirror each other.
engine::Routine Player_Attack_17::RotateClamp() {
  float swing = kSwingStart, step = kSwingStep;
  while (true) {
    const float scale = engine::Time::timeScale();
    if (step > 0) {
      swing = std::min(swing + step * scale, kSwingLimit);
      if (swing >= kSwingLimit) step = -kSwingStep;
    } else {
      swing = std::max(swing + step * scale, 0.f);
      if (swing <= 0) step = kSwingStep;
    }
    for (std::size_t i = 0; i < barrels.size(); ++i)
      if (engine::Transform* b = barrels[i].get())
        b->SetEulerAngles({0, 0, i == 0 ? angleBarrels[i] - swing : angleBarrels[i] + swing});
    co_await engine::NextFrame{};
  }
}

std::vector<engine::Transform*> Player_Attack_17::SalvoPoints() const {
  // Without this check the clamp below would get -1 as its upper bound. Ranks past the last set
  // use that set, and ranks below 2 use the first.
  if (parentPoints.empty()) return {};
  const engine::Transform* set =
      parentPoints[static_cast<std::size_t>(std::clamp(rank - 2, 0, static_cast<int>(parentPoints.size()) - 1))].get();
  return set ? set->children() : std::vector<engine::Transform*>{};
}

std::vector<float> Player_Attack_17::SalvoAngles() const {
  std::vector<float> angles;
  const engine::Vector3 w = transform().position();
  for (const engine::Transform* point : SalvoPoints()) {
    const engine::Vector3 p = point->position();
    angles.push_back(BulletAngle::Of({p.x - w.x, p.y - w.y}));
  }
  return angles;
}

void Player_Attack_17::MainCannonShoot() {
  if (MainCannonShotDue()) StartRoutine(IEMainCannonAttack());
}

engine::Routine Player_Attack_17::IEMainCannonAttack() {
  // The points are read once; each shell heads for its point (the shell kind flies to its
  // target, and a shell that arrives without hitting anything does not explode).
  std::vector<engine::Ref<engine::Transform>> points;
  for (engine::Transform* point : SalvoPoints()) points.emplace_back(point);
  // Both lists come from `SalvoPoints` with no wait in between, so `angles[i]` belongs to
  // `points[i]`. The points are held as refs because the routine lives on across waits.
  const std::vector<float> angles = SalvoAngles();
  for (std::size_t i = 0; i < angles.size(); ++i) {
    // The start is read anew for each shell, so later pairs leave from where the ship is by then,
    // while their angles stay as first computed.
    const engine::Vector3 w = transform().position();
    engine::GameObject* shell = ShipShot::Fire(
        {idMainCannonBlt,
         {w.x, w.y, demo ? w.z + 0.1f : BulletDepth()},
         angles[i],
         speedMainCannonBlt,
         kShellLifetime,
         targetLayer,
         points[i],
         !demo},
        [this](engine::GameObject* hit, engine::Vector3 at) { ExplodingShellHit(hit, at, idDestroyEfx); });
    if (shell && demo) shell->transform().SetLocalScale({kShowCopyShellScale, kShowCopyShellScale, 1});
    // Waits after every second shell: shells 0 and 1 leave together, 2 and 3 after 0.2 s, 4 and 5
    // after 0.4 s.
    if (i % 2 == 1) co_await engine::WaitForSeconds{kPairGap};
  }
}
