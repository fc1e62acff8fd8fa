#pragma once
// The family of wing-cannon ships that fire volleys on the standard cycle (ships 1, 3 and 20):
// their catalogue rates bounded by the device bonuses, the level pattern's index and rates,
// the super power-up step, the main-cannon shells and the shot sound. A ship adds its volley, its barrel
// pattern and its main-cannon shot.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/audio/AllClipName.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/core/StandardWeapon.h"

// A ship's catalogue values and the bounds the device bonuses meet.
struct VolleyRates {
  int idBltNormal = 0, idBltPowerUp = 0;
  float startShotRate = 0, startShotFloor = 0;
  float startBltSpeed = 0, startSpeedCap = 0;
  float superShotRate = 0, superShotFloor = 0;
  float superBltSpeed = 0, superSpeedCap = 0;
  float speedMainCannonBlt = 0;
  int idMainCannonBlt = 0;
};

// A ship's catalogue constants (Player_Get_Datas::pN_) as its rates, with the usual floors
// (0.06 s and 0.03 s) and caps (50) that the device bonuses meet.
constexpr VolleyRates CatalogueRates(const Player_Get_Datas::ShotConstants& shot, int idMainCannonBlt) {
  return {shot.idBltNormal,          shot.idBltPowerUp,
          shot.startShotRate,        0.06f,
          shot.startBltSpeed,        50,
          shot.superPowerUpShotRate, 0.03f,
          shot.superPowerUpBltSpeed, 50,
          shot.speedMainCannonBlt,   idMainCannonBlt};
}

class VolleyWeapon : public StandardWeapon {
 public:
  static constexpr int kLevelSets = 10;

  int idBltNormal = 0, idBltPowerUp = 0;
  float startShotRate = 0.12f, startBltSpeed = 14;
  float superPowerUpShotRate = 0.06f, superPowerUpBltSpeed = 20;
  float speedMainCannonBlt = 12;
  int idMainCannonBlt = 80003;
  engine::LayerMask targetLayer = 0;  // template
  float shotRate = 0, btlSpeed = 0;
  bool throughShield = false;  // drop-item tab 2 stat 4: super shots pass shields
  float timeToPlaySound = 0;
  int numberSuper = 0;   // bullets (or shots) of a volley in super power
  int numberNormal = 0;  // of a normal volley at the current level; none fires while 0

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  void ResumeAttack() override { SetBarrels(); }
  void LevelUp() override {
    StepLevel();
    SetBarrels();
  }
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { SetBarrels(); }
  void Awake() override;
  void OnEnable() override;

  void SetupDatas();
  // The fire pattern of the current power level.
  virtual void SetBarrels() = 0;

  // The pattern index of power level `level`: 0, 1, 2, then one more every two levels.
  static int LevelIndex(int level);
  // The formation of `sets` that rank `rank` uses: set 0 at rank 2, one more per rank, the
  // last one beyond; nullptr without sets.
  static engine::Transform* FormationOfRank(const std::vector<engine::Ref<engine::Transform>>& sets, int rank);

 protected:
  virtual const VolleyRates& Rates() const = 0;
  // One volley of `number` with bullet `idBlt`.
  virtual void Volley(int number, int idBlt) = 0;
  void SuperVolley() override { Volley(numberSuper, idBltPowerUp); }
  void NormalVolley() override {
    if (numberNormal > 0) Volley(numberNormal, idBltNormal);
  }
  // Outside super power: the interval falls and the speed rises by a step per level.
  void ApplyLevelRates(int level, float rateStep, float speedStep, float speedCap);
  // One main-cannon shell from each barrel, hitting by the main-cannon hit rule.
  void FireShells(const std::vector<Barrel>& barrels, bool shellsThroughShield);
  // An exploding shell's hit (a missing object: nothing): the main-cannon hit rule on what it
  // struck, the blast effect `effectId`, and the main-cannon hit rule once more on every hit
  // box of the target layer within 2.5, the struck one included.
  void ExplodingShellHit(engine::GameObject* hit, engine::Vector3 at, int effectId);
  // The shot sound, at most every 0.04 s in super power and 0.08 s otherwise.
  void PlayShotSound(AllClipName clip, float superVolume, float normalVolume);
  // The z angle of the ship's first child, which aims the bullets.
  float AimAngle() const;
  // The spawn depth of a bullet: a show copy's just before the ship.
  float BulletDepth(float offset = 0) const;
};
