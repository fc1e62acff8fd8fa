#pragma once
// Ship 1's weapon: a spread gun whose volleys are quick runs of shots, each shot two bullets
// (three in super power) in a random fan, more shots per volley as the power level rises.
// Its main cannon fires shells from its barrels and, from rank 3 up, homing missiles at the
// nearest enemy.
#include <array>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class GameObject;
}

class Player_Attack_1 : public StandardWeapon {
 public:
  std::array<int, 10> allNumberBullets{3, 4, 5, 6, 7, 8, 9, 12, 13, 14};  // shots per volley by level index
  int numberSuper = 20;
  std::vector<Barrel> mainCannonBarrels{Barrel(0, 1, 0, 0)};
  int idBltNormal = 80001, idBltPowerUp = 80002;
  float startShotRate = 0.12f, startBltSpeed = 14;
  float superPowerUpShotRate = 0.06f, superPowerUpBltSpeed = 20;
  float timeRateMainCannon = 0.2f;
  float speedMainCannonBlt = 18;
  int idMainCannonBlt = 80003;
  engine::LayerMask targetLayer = 0;  // template
  int numberNormal = 0;
  float timeToBarrelShot = 0;
  float shotRate = 0, btlSpeed = 0;
  bool throughShield = false;
  float angleDelta = 0;
  int bCount = 0;
  float timeToPlaySound = 0;
  std::vector<engine::Ref<engine::Transform>> mainCannonPoints;  // template: one per missile
  std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30032, 30033,
                                     30034, 30035, 30036, 30037, 30038, 30040, 30041};
  float timeToShotMainCannonDelay = 0;
  int numberAddMainCannonCount = 1;
  int turnMainCannonCount = 0;
  float rateAddMainCannon = 0.2f;

  float GetWingCannonDamage() override;
  float GetWingCannonMaxPowerDamage() override;
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  void ResumeAttack() override { SetBarrels(); }
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { SetBarrels(); }
  void Awake() override;
  void OnEnable() override;

  void SetupDatas();
  // The fire pattern of the current power level.
  void SetBarrels();
  // Missiles fired with each main-cannon shot: none below rank 3, 2 at rank 3, else 4.
  int MissileCount() const;
  engine::Transform* FindAndAttackEnemy();

 protected:
  void MainCannonShoot() override;
  void SuperVolley() override { Shoot(numberSuper, idBltPowerUp); }
  void NormalVolley() override {
    if (numberNormal > 0) Shoot(numberNormal, idBltNormal);
  }

 private:
  void Shoot(int number, int idBlt);
  void MainCannonAttack();
  // The z angle of the ship's first child, which aims the bullets.
  float AimAngle() const;
};
