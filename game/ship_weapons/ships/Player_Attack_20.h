#pragma once
// Ship 20's weapon: volleys of single bullets (three per shot in super power) from randomly
// shifted points in front of the ship, each leaning by twice its shift; its main cannon fires
// a fan of exploding shells, more of them at the higher ranks.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "game/ship_weapons/ships/ShotRunWeapon.h"

class Player_Attack_20 : public ShotRunWeapon {
 public:
  std::array<int, 3> allMainNumberBullets{8, 10, 12};  // shells at rank 2, 3, 4 and above
  int idDestroyEfx = 91015;

  Player_Attack_20();
  // The shell angles of one main-cannon shot at the current rank, in the aim convention
  // (0 along +x): an upward fan from 20 degrees on.
  std::vector<float> ShellFan() const;

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void ApplyLevel(int level) override { ApplyLevelRates(level, 0.0035f, 1.1f, 42); }
  // One bullet from a random shift, leaning by twice it; three in super power.
  void FireShot(int idBlt) override;
};
