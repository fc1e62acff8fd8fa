/*
 * Lets a spinning saw out while the weapon attacks and turns its contacts into hits and sparks.
 * SetupDatas points the saw's collision callback at OnCollision; StartAttack goes through
 * SawAppear, which sizes the saw and releases it, and Update then hands it the ship's position
 * every frame. StopAttack puts it away through SawHide, while disabling the weapon deactivates it
 * directly.
 */
#include "game/ship_weapons/ships/SawWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/shared/Saw_Physics.h"

namespace {
constexpr float kRankChangeMainCannonDelay = 0.25f;
constexpr float kSizePerLevel = 0.1f;
constexpr float kSparkDepth = 0.4f;
}  // namespace

float SawWeapon::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void SawWeapon::SetupDatas() {
  GetDeviceAddPowerPercent();
  timeRateMainCannon = MainCannonPeriod();
  if (saw.sawPhysics) saw.sawPhysics->onCollision = [this](engine::GameObject* other) { OnCollision(other); };
}

void SawWeapon::Awake() {
  StandardWeapon::Awake();
  SetupDatas();
}

void SawWeapon::OnEnable() {
  StandardWeapon::OnEnable();
  if (demo) SawAppear();
}

void SawWeapon::OnDisable() {
  StandardWeapon::OnDisable();
  saw.Deactivate();
}

void SawWeapon::Update() {
  StandardWeapon::Update();
  saw.Move(transform().position(), engine::Time::deltaTime());
}

// The rank is stored before SetupDatas runs, so the main cannon period is worked out with the new
// rank in place. The next main cannon shot is set to 0.25 after now.
void SawWeapon::SetPlayerRank(int _rank) {
  rank = _rank;
  timeToShotMainCannon = Now() + kRankChangeMainCannonDelay;
  SetupDatas();
}

void SawWeapon::StartAttack(bool _isStart) {
  if (!ArmTimers(_isStart)) return;
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
  stopAttack = false;
  SawAppear();
}

void SawWeapon::StopAttack() {
  StandardWeapon::StopAttack();
  if (gameObject().activeInHierarchy()) SawHide();
}

void SawWeapon::ResumeAttack() {
  if (IsVictory) return;
  stopAttack = false;
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
}

void SawWeapon::LevelUp() {
  StepLevel();
  SetSizeSaw();
}

void SawWeapon::SuperPowerUp() {
  StandardWeapon::SuperPowerUp();
  SetSizeSaw();
}

void SawWeapon::SetSizeSaw() {
  if (!playerIngameScript()) return;
  const SawSizes sizes = Sizes();
  const bool super = IsSuperPower();
  // With first 1 and cap 1.5, level 3 gives 1.3 and level 8 stops at 1.5. The device range
  // multiplies afterwards, so 0.2 turns 1.5 into 1.8, past the cap.
  const float base = super  ? (demo ? sizes.superShowCopy : sizes.super)
                     : demo ? sizes.showCopy
                            : std::min(sizes.first + kSizePerLevel * static_cast<float>(Level()), sizes.cap);
  saw.SetMode(super, base * (1 + addRangeByDevice), super ? layerBltAndEnemy : layerOnlyEnemy);
}

void SawWeapon::SawAppear() {
  // Comes first because LetOut is given the saw's current size.
  SetSizeSaw();
  saw.LetOut(SpinningSaw::kSpin, saw.size);
}

void SawWeapon::SawHide() { saw.PutAway(transform()); }

void SawWeapon::DestroyedEffect(engine::Vector3 fxPosition) {
  if (engine::GameObject* spark = PoolingManager::GetObject(kHitSpark, fxPosition)) spark->SetActive(true);
}

void SawWeapon::OnCollision(engine::GameObject* other) {
  Obj_Collider* adapter = Obj_Collider::Of(other);
  // An object without a damageable behind its collider gets neither spark nor damage.
  if (!adapter || !adapter->GetIDamageable()) return;
  const engine::Vector3 at = other->transform().position();
  DestroyedEffect({at.x, at.y, at.z - kSparkDepth});
  HitWithWingCannon(other);
}
