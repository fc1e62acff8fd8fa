/*
 * Strikes a chain of enemies with lightning, each segment starting where the last one ended, and
 * fires main cannon shells beside it. FireStep drives both, and FindAndAttackEnemies fills
 * listEnemies, deals the damage and draws the segments. With no enemy in reach, the first segment
 * flickers toward a random spot instead. checkRange limits the search and must be renewed through
 * ApplyRange when the level or super power changes. Drawing a segment starts the sound loop;
 * stopping, disabling, death and victory end it.
 */
#include "game/ship_weapons/ships/Player_Attack_4.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/ships/StrikeTargets.h"

namespace {

constexpr float kNoseHeight = 0.25f;
// Applied once per hop to both the search radius and the damage.
constexpr float kHopFalloff = 0.75f;
constexpr float kShieldShare = 0.2f;
constexpr float kRangePerLevel = 0.3f;
constexpr float kIdleEvery = 0.5f, kIdleRadius = 1.5f, kIdleLowest = 1.6f, kIdleLeaveFactor = 2;
constexpr float kShellLifetime = 6;
constexpr float kRankChangeMainCannonDelay = 0.25f;

}  // namespace

float Player_Attack_4::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

// Renews radiusCheck but leaves checkRange alone; ApplyRange derives the one from the other.
void Player_Attack_4::SetupDatas() {
  GetDeviceAddPowerPercent();
  radiusCheck = Player_Get_Datas::p4_radiusCheck * (1 + addRangeByDevice);
  speedMainCannonBlt = Player_Get_Datas::p4_speedMainCannonBlt;
  timeRateMainCannon = MainCannonPeriod();
  idMainCannonBlt = ShellOfRank(rank);
}

void Player_Attack_4::Awake() {
  StandardWeapon::Awake();
  if (!init) {
    init = true;
    checkRange = std::min(radiusCheck, MAX_RANGER);
  }
  SetupDatas();
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, [this] { StopLoop(); });
  EventDispatcherExtension::RegisterListener(*this, EventID::OnVictory, [this] { StopLoop(); });
}

void Player_Attack_4::OnEnable() {
  StandardWeapon::OnEnable();
  // Clears segments still drawn from an earlier use before the first step.
  HideSegments(0);
  ApplyRange();
}

void Player_Attack_4::OnDisable() {
  StandardWeapon::OnDisable();
  HideSegments(0);
  StopLoop();
}

void Player_Attack_4::SetPlayerRank(int _rank) {
  // The rank must be stored first, as the shell choice here and in SetupDatas reads it.
  rank = _rank;
  idMainCannonBlt = ShellOfRank(rank);
  timeToShotMainCannon = Now() + kRankChangeMainCannonDelay;
  SetupDatas();
}

void Player_Attack_4::StartAttack(bool _isStart) {
  if (!ArmTimers(_isStart)) return;
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
  stopAttack = false;
  // The audio source is fetched once and kept for later starts.
  if (!sfxFire) sfxFire = Morvix::AudioManager::GetAudioSource(AllClipName::Sfx_LightningLoop, true);
  // The loop stays silent until the first segment is drawn, which starts it through PlayLoop.
  StopLoop();
}

void Player_Attack_4::StopAttack() {
  StandardWeapon::StopAttack();
  HideSegments(0);
  StopLoop();
}

void Player_Attack_4::ResumeAttack() {
  // After a victory the weapon stays stopped, whoever asks it to resume.
  if (IsVictory) return;
  stopAttack = false;
  PlayLoop();
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
}

void Player_Attack_4::LevelUp() {
  // The level has to step first, because ApplyRange reads it; SuperPowerUp keeps the same order.
  StepLevel();
  ApplyRange();
}

void Player_Attack_4::SuperPowerUp() {
  StandardWeapon::SuperPowerUp();
  ApplyRange();
}

void Player_Attack_4::ApplyRange() {
  if (!playerIngameScript()) return;
  // A radiusCheck of 5 at level 2 gives 5 * 1.6 = 8, never more than MAX_RANGER. Super power takes
  // that maximum at any level.
  checkRange = IsSuperPower() ? MAX_RANGER
                              : std::min(radiusCheck * (1 + kRangePerLevel * static_cast<float>(Level())), MAX_RANGER);
}

engine::Vector3 Player_Attack_4::Nose() const { return transform().position() + engine::Vector3{0, kNoseHeight, 0}; }

void Player_Attack_4::FireStep() {
  if (maincannonActived) MainCannonShoot();
  // Checked before the chain, so the strike sees super power as it stands after the check.
  if (IsSuperPower()) CheckResetSuperPowerUp();
  Chain();
}

void Player_Attack_4::Chain() {
  if (timeToShot < Now()) FindAndAttackEnemies();
}

void Player_Attack_4::FindAndAttackEnemies() {
  const engine::Vector3 nose = Nose();
  const std::size_t segments = allLightningScript.size();
  // Only the first target is carried over, while it lives within range of the nose.
  if (!listEnemies.empty()) {
    const engine::GameObject* first = listEnemies.front().get();
    // CanAttack comes first, so the position is read only from a target that passed it.
    if (!StrikeTargets::CanAttack(first) ||
        StrikeTargets::PlanarDistance(first->transform().position(), nose) > checkRange)
      listEnemies.clear();
    else listEnemies.resize(1);
  }
  // Each hop searches around the last target found with a shrinking radius: a checkRange of 8
  // gives 8, then 6, then 4.5. A search that finds nothing leaves the list as it is, so the chain
  // may be shorter than the segments.
  for (std::size_t k = listEnemies.size(); k < segments; ++k) {
    const engine::Vector3 centre = listEnemies.empty() ? nose : listEnemies.back()->transform().position();
    const float radius = checkRange * std::pow(kHopFalloff, static_cast<float>(listEnemies.size()));
    if (engine::GameObject* next = StrikeTargets::Nearest(centre, radius, targetLayer, listEnemies))
      listEnemies.emplace_back(next);
  }

  if (listEnemies.empty()) {
    // Once the ship has moved far from the idle spot, clearing the timer makes fakeTargetPosition
    // choose a new one right away.
    if (StrikeTargets::PlanarDistance(transform().position(), posFake) > kIdleLeaveFactor * checkRange)
      timeToResetTarget = 0;
    HideSegments(1);
    DrawSegment(0, nose, fakeTargetPosition());
    return;
  }
  for (std::size_t i = 0; i < segments; ++i) {
    if (i >= listEnemies.size()) {
      HideSegments(i);
      return;
    }
    engine::GameObject& target = *listEnemies[i];
    const engine::Vector3 from = i == 0 ? nose : listEnemies[i - 1]->transform().position();
    if (const auto shield = StrikeTargets::ShieldBefore({from.x, from.y}, target, targetLayer)) {
      // A shield on the line takes a fifth and ends the step: later segments stay as drawn.
      DrawSegment(i, from, {shield->point.x, shield->point.y, 0});
      // The share replaces the hop falloff: a shield takes 0.2 of the damage whichever segment
      // meets it.
      HitWithWingCannon(shield->object, Executable::None, kShieldShare);
      return;
    }
    // The first target takes full damage, the second 0.75 and the third 0.5625.
    HitWithWingCannon(&target, Executable::NonBosses, 1, std::pow(kHopFalloff, static_cast<float>(i)));
    DrawSegment(i, from, target.transform().position());
    // When the last target is gone, the idle bolt then starts with a fresh spot and not an old
    // one.
    timeToResetTarget = 0;
  }
}

// Keeps one spot for half a second. With a checkRange of 6, the values passed for the ellipse are
// 4 and 3.75.
engine::Vector3 Player_Attack_4::fakeTargetPosition() {
  if (Now() > timeToResetTarget) {
    timeToResetTarget = Now() + kIdleEvery;
    const engine::Vector3 ship = transform().position();
    const engine::Vector2 p = MyPhysics2D::GetEllipseRandomizeVector({ship.x, ship.y}, checkRange / kIdleRadius, 0,
                                                                     std::max(checkRange / kIdleLowest, 0.f));
    posFake = {p.x, p.y, 0};
  }
  return posFake;
}

void Player_Attack_4::DrawSegment(std::size_t i, engine::Vector3 from, engine::Vector3 to) {
  if (i < allLightningScript.size() && allLightningScript[i]) allLightningScript[i]->SetLightning(from, to);
  // Runs even if slot i is empty or out of range, so the sound does not depend on a drawable
  // segment.
  PlayLoop();
}

void Player_Attack_4::HideSegments(std::size_t first) {
  for (std::size_t i = first; i < allLightningScript.size(); ++i)
    if (allLightningScript[i]) allLightningScript[i]->SetLightning();
}

void Player_Attack_4::PlayLoop() {
  // Called for every segment drawn, so a loop already playing must be left alone or it would keep
  // restarting.
  if (sfxFire && !sfxFire->isPlaying() && !demo) sfxFire->Play();
}

void Player_Attack_4::StopLoop() {
  // There is no source until the first StartAttack, yet disabling can come earlier.
  if (sfxFire) sfxFire->Stop();
}

void Player_Attack_4::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  const engine::Vector3 weapon = transform().position();
  const float scale = transform().localScale().x;
  const engine::Transform* aim = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  // The first child's turn aims the shells; without a child they keep the barrels' own angles.
  const float aimAngle = aim ? aim->eulerAngles().z : 0;
  for (const Barrel& barrel : mainCannonBarrels)
    ShipShot::Fire({idMainCannonBlt, weapon + barrel.position * scale, barrel.angle + aimAngle, speedMainCannonBlt,
                    kShellLifetime, targetLayer},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit); });
}
