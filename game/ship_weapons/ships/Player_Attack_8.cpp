/*
 * Drives ship 8's bolts and its main-cannon fan on top of the saw weapon. Normal and super volleys
 * both end in FindAndAttackEnemies, which lets the bolts pick their targets and turns what they
 * report into wing damage: a fifth for a shield, the full blow times the falloff for a target.
 * Enabling, disabling and stopping run the saw's part first and then hide the bolts.
 */
#include "game/ship_weapons/ships/Player_Attack_8.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {
constexpr float kShieldShare = 0.2f;
constexpr float kShellLifetime = 6;
}  // namespace

Player_Attack_8::Fan Player_Attack_8::FanOfRank(int rank) {
  if (rank < 3) return {88008, 6, -20};
  if (rank == 3) return {88009, 10, -30};
  return {88010, 14, -40};
}

void Player_Attack_8::OnEnable() {
  SawWeapon::OnEnable();
  bolts.HideFrom();
}

void Player_Attack_8::OnDisable() {
  SawWeapon::OnDisable();
  bolts.HideFrom();
}

void Player_Attack_8::StopAttack() {
  SawWeapon::StopAttack();
  bolts.HideFrom();
}

void Player_Attack_8::FindAndAttackEnemies() {
  bolts.Step(transform().position(), layerOnlyEnemy, targetLayer,
             {[this](engine::GameObject& shield) { HitWithWingCannon(&shield, Executable::None, kShieldShare); },
              [this](engine::GameObject& target, float falloff) {
                HitWithWingCannon(&target, Executable::NonBosses, 1, falloff);
              }});
}

void Player_Attack_8::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  const Fan fan = FanOfRank(rank);
  const engine::Vector3 ship = transform().position();
  for (int k = 0; k < fan.count; ++k) {
    // Spreads the shells evenly, both ends included: 6 shells from -20 have 5 gaps of 40 / 5 = 8
    // degrees, so -20, -12, -4, 4, 12, 20. The division needs a count above 1; the smallest fan
    // has 6.
    const float angle =
        fan.firstAngle + static_cast<float>(k) * std::abs(2 * fan.firstAngle) / static_cast<float>(fan.count - 1);
    ShipShot::Fire({fan.shell, ship, angle, kShellSpeed, kShellLifetime, targetLayer, {}, true},
                   [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit, kMainCannonMultiplier); });
  }
}
