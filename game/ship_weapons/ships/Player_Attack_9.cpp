/*
 * Fires ship 9's swinging rows, trails its wing objects and calls its clones. Each Update first
 * moves the wings and then runs the volley cycle, which ends in Volley; that keeps its own clock
 * in timeToShot, so extra calls fire nothing. The main cannon starts a routine that takes a clone
 * from the pool, places it and hands it a damage worked out at that moment. From then on the clone
 * fires by itself.
 */
#include "game/ship_weapons/ships/Player_Attack_9.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Player9_Clone.h"

namespace {

constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p9_, 0);
constexpr float kLifetime = 6;
constexpr float kWingLag = 32;
constexpr engine::Vector3 kWingOffset{1.74f, -1.9f, 0.1f};
constexpr float kShowCopyCloneScale = 0.26f;

}  // namespace

const VolleyRates& Player_Attack_9::Rates() const { return kRates; }

void Player_Attack_9::SetBarrels() {
  const int level = Level();
  // Levels 0 and 1 both read the first entry, and a level past the table keeps the last.
  numberNormal = allNumberBullets[static_cast<std::size_t>(std::clamp(level - 1, 0, kLevelSets - 1))];
  // Per level the interval loses 0.0035 and the speed gains 0.4, up to 45. Skipped in super power,
  // whose own rates would otherwise be overwritten.
  if (!IsSuperPower()) ApplyLevelRates(level, 0.0035f, 0.4f, 45);
}

void Player_Attack_9::OnEnable() {
  VolleyWeapon::OnEnable();
  // Starts the trail at the ship; otherwise the wings would slide in from wherever posLerp was
  // left.
  posLerp = transform().position();
}

void Player_Attack_9::Update() {
  FollowWings();
  VolleyWeapon::Update();
}

void Player_Attack_9::FollowWings() {
  const engine::Vector3 ship = transform().position();
  // Closes a share of the gap each frame, about 0.53 at 60 frames a second. The cap at 1 matters
  // for frames longer than 1/32 second, where the wings would otherwise overshoot the ship.
  posLerp = engine::Vector3::Lerp(posLerp, ship, std::min(1.f, kWingLag * engine::Time::deltaTime()));
  const float s = transform().lossyScale().x;
  if (wingL)
    wingL->transform().SetPosition(posLerp + engine::Vector3{-kWingOffset.x, kWingOffset.y, kWingOffset.z} * s);
  if (wingR) wingR->transform().SetPosition(posLerp + kWingOffset * s);
}

void Player_Attack_9::Volley(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot) return;
  // Counted from now and not from the last due time, so a long frame is not made up for by a burst
  // of rows.
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  const bool super = IsSuperPower();
  // Normal rows widen with their count, 4 x 0.15 = 0.6 up to 7 x 0.15 = 1.05; super power uses a
  // fixed width.
  const float width = super ? kSuperWidth : static_cast<float>(number) * kWidthPerBullet;
  const engine::Vector3 ship = transform().position();
  const std::vector<engine::Vector2> row = Ship9Row(number, width, now);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int id = super ? idBlt : (i % 2 == 0 ? kEvenBullet : kOddBullet);
    engine::GameObject* bullet = ShipShot::Fire(
        {id, Ship9BulletAt(ship, row[i], demo), 0, btlSpeed, kLifetime, targetLayer, {}, super && throughShield},
        [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
    if (bullet && demo) bullet->transform().SetLocalScale(engine::Vector3::one() * kShip9ShowCopyScale);
  }
}

float Player_Attack_9::CloneDamage() {
  // Rank 2 reads the first entry, and so does any lower rank; ranks past the table keep the last
  // one.
  const int index = std::clamp(rank - 2, 0, static_cast<int>(Player_Get_Datas::shipCloneDamage.size()) - 1);
  return Player_Get_Datas::shipCloneDamage[static_cast<std::size_t>(index)] * GetWingCannonDamage();
}

void Player_Attack_9::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  shipCloneAttack = StartRoutine(ShipCloneAttack());
}

engine::Routine Player_Attack_9::ShipCloneAttack() {
  engine::GameObject* clone = PoolingManager::GetObject(Player9_Clone::kPool);
  Player9_Clone* calls = clone ? clone->GetComponent<Player9_Clone>() : nullptr;
  if (calls) {
    shipClone = *clone;
    // Off while it is moved, so that what runs on enabling finds the clone already in its final
    // place.
    clone->SetActive(false);
    const engine::Vector3 ship = transform().position();
    if (demo) {
      const float side = engine::Random::Global().Range(0, 2) == 0 ? 1.5f : -1.5f;
      clone->transform().SetPosition(ship + engine::Vector3{side, 1, 0});
      clone->transform().SetLocalScale(engine::Vector3::one() * kShowCopyCloneScale);
    } else {
      clone->transform().SetPosition(ship + engine::Vector3{0, 0, 0.5f});
    }
    clone->SetActive(true);
    // Set before StartAttack so that the first row already carries it. With an empty pool none of
    // this runs and the shot is simply lost.
    calls->damage = CloneDamage();
    calls->StartAttack(Player_Get_Datas::shipCloneLifeTime);
  }
  // Nothing follows the wait, but a co_await is what makes this function a coroutine that can
  // return a Routine.
  co_await engine::NextFrame{};
}
