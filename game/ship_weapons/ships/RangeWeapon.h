#pragma once
// Ships whose weapon reaches a range around the ship shown by a circle (ships 10 and 15):
// 6 units plus 0.4 a power level up to 8, 11 in super power, each times the device range
// bonus. The circle follows the range smoothly while the weapon is active. Both follow the
// standard cycle but for ship and drone skills, and grow or shrink the circle at every level
// and super power change.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class GameObject;
}

class RangeWeapon : public StandardWeapon {
 public:
  engine::Ref<engine::GameObject> rangeObject;  // template: the range circle
  engine::RoutineHandle updateRange;
  float range = 0;

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  // Unless the stage is won: firing again, with the range circle at its range.
  void ResumeAttack() override;
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { UpdateRange(); }
  void Awake() override;

  float rangeNormal();
  float rangeSupper() const;
  float RangeInUse();
  // Only while playing: the range in use, and the circle's scale toward it.
  void UpdateRange();

 protected:
  bool YieldsToSkills() const override { return false; }

 private:
  void SetupDatas();
  engine::Routine IEUpdateRange(engine::Vector3 scale);
};
