#pragma once
// Ship 8's weapon: the spinning saw (SawWeapon) and lightning bolts in place of wing guns, one
// per locked target near the ship (LockedBolts), both dealing the wing damage; its main cannon
// fires a fan of 6, 10 or 14 shells (by rank) that pass shields and hit five times as hard.
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/ships/LockedBolts.h"
#include "game/ship_weapons/ships/SawWeapon.h"

class Player_Attack_8 : public SawWeapon {
 public:
  static constexpr float kShellSpeed = 20;
  static constexpr float kMainCannonMultiplier = 5;

  engine::LayerMask targetLayer = 0;  // template: the bolts' lines and the shells
  LockedBolts bolts;

  Player_Attack_8() { saw.speedSawLerp = 60; }

  // The main-cannon fan of a rank: its shell, its count and its first angle (an even fan from
  // it to its opposite, 0 straight up).
  struct Fan {
    int shell, count;
    float firstAngle;
  };
  static Fan FanOfRank(int rank);

  void StopAttack() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  SawSizes Sizes() const override { return {2.6f, 1.5f, 2.0f, 2.3f, 1.2f}; }
  void MainCannonShoot() override;
  void SuperVolley() override { FindAndAttackEnemies(); }
  void NormalVolley() override { FindAndAttackEnemies(); }

 private:
  void FindAndAttackEnemies();
};
