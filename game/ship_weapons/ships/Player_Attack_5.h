#pragma once
// Ship 5's weapon: every interval a volley leaves three columns in front of the ship, two
// projectiles per column splayed left and right (four in super power), their kind and life
// following a pattern number of the power level; its main cannon puts a laser on the ship
// with one to three beam groups by rank.
#include <array>

#include "game/ship_weapons/ships/VolleyWeapon.h"

class Player_Attack_5 : public VolleyWeapon {
 public:
  static constexpr int kLaser = 90036;
  // A pattern's projectiles: side and middle pool ids and lives, and its rows.
  struct Pattern {
    int sideId, middleId;
    float sideLife, middleLife;
    int rows;
  };

  std::array<int, kLevelSets> allNumberBullets{1, 2, 3, 3, 4, 4, 5, 5, 6, 6};  // pattern by level

  Player_Attack_5();
  // The pattern of a number, or the super pattern.
  static Pattern PatternOf(int number, bool super);
  // The life a projectile is armed with: a life of 0 flies until it leaves the screen.
  static float FlightLife(float life);

  void SetBarrels() override;

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void Volley(int number, int idBlt) override;
};
