#pragma once
// Ship 1's weapon: a spread gun whose volleys are quick runs of shots, each shot two bullets
// (three in super power) in a random fan, more shots per volley as the power level rises.
// Its main cannon fires shells from its barrels and, from rank 3 up, homing missiles at the
// nearest enemy.
#include <vector>

#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/ships/ShotRunWeapon.h"

class Player_Attack_1 : public ShotRunWeapon {
 public:
  std::vector<Barrel> mainCannonBarrels{Barrel(0, 1, 0, 0)};
  float angleDelta = 0;                                          // half-width of the normal fan, degrees
  std::vector<engine::Ref<engine::Transform>> mainCannonPoints;  // template: one per missile
  std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30032, 30033,
                                     30034, 30035, 30036, 30037, 30038, 30040, 30041};

  Player_Attack_1();
  // Missiles fired with each main-cannon shot: none below rank 3, 2 at rank 3, else 4.
  int MissileCount() const;
  engine::Transform* FindAndAttackEnemy();

 protected:
  const VolleyRates& Rates() const override;
  void MainCannonShoot() override;
  void ApplyLevel(int level) override;
  // Two bullets in a random fan, three in super power.
  void FireShot(int idBlt) override;

 private:
  void MainCannonAttack();
};
