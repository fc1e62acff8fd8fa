#pragma once
// Volley ships whose volley is a quick run of shots, at most one per frame, a number of shots
// per level index (ships 1 and 20): the run's pacing, shot count and level pattern. A ship
// says what one shot fires and how its level rates grow.
#include <array>

#include "game/ship_weapons/ships/VolleyWeapon.h"

class ShotRunWeapon : public VolleyWeapon {
 public:
  std::array<int, kLevelSets> allNumberBullets{};  // shots per normal volley, by level index
  float timeToBarrelShot = 0;
  int bCount = 0;

  void SetBarrels() override;

 protected:
  // The level's own rates outside super power.
  virtual void ApplyLevel(int level) = 0;
  // The bullets of one shot.
  virtual void FireShot(int idBlt) = 0;
  // The wait between two shots of a run of `number`.
  virtual float ShotGap(int /*number*/) const {
    return (shotRate - 0.01f) * 0.3f / static_cast<float>(allNumberBullets.size());
  }
  // A run of `number` shots, at most one a frame.
  void Volley(int number, int idBlt) final;
};
