/*
 * Turns a ship's catalogue rates and device bonuses into the intervals and speeds its volleys use,
 * and fires its main-cannon shells. SetupDatas fills the start and super values on waking and at a
 * rank change; shotRate and btlSpeed hold the values in force, taken from the super set in super
 * power and worked out per level by ApplyLevelRates. Shells report their hits through a callback
 * to the main-cannon hit rule.
 */
#include "game/ship_weapons/ships/VolleyWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {
constexpr float kRankChangeMainCannonDelay = 0.25f;
constexpr float kShellLifetime = 2;
constexpr float kBlastRadius = 2.5f;
}  // namespace

float VolleyWeapon::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void VolleyWeapon::SetupDatas() {
  GetDeviceAddPowerPercent();
  const VolleyRates& rates = Rates();
  idBltNormal = rates.idBltNormal;
  idBltPowerUp = rates.idBltPowerUp;
  // A bonus shortens the interval down to the floor and raises the speed up to the cap. With a
  // rate of 0.12, a floor of 0.06 and a bonus of 0.6, the result 0.048 is raised to 0.06.
  startShotRate = std::max(rates.startShotFloor, rates.startShotRate * (1 - addRateByDevice));
  startBltSpeed = std::min(rates.startSpeedCap, rates.startBltSpeed * (1 + addSpeedByDevice));
  superPowerUpShotRate = std::max(rates.superShotFloor, rates.superShotRate * (1 - addRateByDevice));
  superPowerUpBltSpeed = std::min(rates.superSpeedCap, rates.superBltSpeed * (1 + addSpeedByDevice));
  speedMainCannonBlt = rates.speedMainCannonBlt;
  idMainCannonBlt = rates.idMainCannonBlt;
  timeRateMainCannon = MainCannonPeriod();
}

void VolleyWeapon::Awake() {
  StandardWeapon::Awake();
  SetupDatas();
  throughShield = Board_Items::GetStatPoints(2, 4) > 0;
}

void VolleyWeapon::OnEnable() {
  StandardWeapon::OnEnable();
  // A weapon enabled in the middle of super power takes the super rates at once.
  if (IsSuperPower()) {
    shotRate = superPowerUpShotRate;
    btlSpeed = superPowerUpBltSpeed;
  }
}

void VolleyWeapon::SetPlayerRank(int _rank) {
  rank = _rank;
  timeToShotMainCannon = Now() + kRankChangeMainCannonDelay;
  SetupDatas();
}

void VolleyWeapon::SuperPowerUp() {
  shotRate = superPowerUpShotRate;
  btlSpeed = superPowerUpBltSpeed;
  StandardWeapon::SuperPowerUp();
}

engine::Transform* VolleyWeapon::FormationOfRank(const std::vector<engine::Ref<engine::Transform>>& sets, int rank) {
  if (sets.empty()) return nullptr;
  // With three sets, ranks 2, 3 and 4 give sets 0, 1 and 2; rank 5 stays at 2, and a rank below 2
  // gives set 0.
  return sets[static_cast<std::size_t>(std::clamp(rank - 2, 0, static_cast<int>(sets.size()) - 1))].get();
}

int VolleyWeapon::LevelIndex(int level) {
  // Levels 2 and 3 both give index 2, 4 and 5 give 3, and from level 16 on the index stays at 9,
  // the last one.
  return std::clamp(level < 3 ? level : (level - 2) / 2 + 2, 0, kLevelSets - 1);
}

void VolleyWeapon::ApplyLevelRates(int level, float rateStep, float speedStep, float speedCap) {
  // Both values are worked out from the start values and not the current ones, so a repeated call
  // for the same level adds no further step.
  shotRate = startShotRate - rateStep * static_cast<float>(level);
  btlSpeed = startBltSpeed + speedStep * static_cast<float>(level);
  if (btlSpeed > speedCap) btlSpeed = speedCap;
}

void VolleyWeapon::FireShells(const std::vector<Barrel>& barrels, bool shellsThroughShield) {
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  for (const Barrel& barrel : barrels) {
    // Barrel positions are relative to the ship and follow its scale, so the shells of a resized
    // ship still leave from its barrels.
    engine::Vector3 at = barrel.position * scale + ship;
    at.z = BulletDepth(-0.1f);
    ShipShot::Fire({idMainCannonBlt,
                    at,
                    barrel.angle + AimAngle(),
                    speedMainCannonBlt,
                    kShellLifetime,
                    targetLayer,
                    {},
                    shellsThroughShield},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit); });
  }
}

void VolleyWeapon::ExplodingShellHit(engine::GameObject* hit, engine::Vector3 at, int effectId) {
  if (!hit) return;
  HitWithMainCannon(hit);
  // The effect is optional: when the pool gives no object, the blast below still hits.
  if (engine::GameObject* fx = PoolingManager::GetObject(effectId, at)) fx->SetActive(true);
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, targetLayer))
    HitWithMainCannon(&near->gameObject());
}

void VolleyWeapon::PlayShotSound(AllClipName clip, float superVolume, float normalVolume) {
  const float now = Now();
  // One timer serves all clips, so shots that come faster than the gap share a sound.
  if (demo || now < timeToPlaySound) return;
  const bool super = IsSuperPower();
  Morvix::AudioManager::PlayOneShot(clip, super ? superVolume : normalVolume);
  timeToPlaySound = now + (super ? 0.04f : 0.08f);
}

float VolleyWeapon::AimAngle() const {
  const engine::Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  return child ? child->eulerAngles().z : 0;
}

float VolleyWeapon::BulletDepth(float offset) const {
  // The offset counts only for a real ship; a show copy takes its depth from its own position.
  return demo ? transform().position().z + 0.1f : GameLayer::layerBullet + offset;
}
