#pragma once
// A turret that sweeps between -angleFixed and +angleFixed: the first turn of each cycle is
// silent, then its Sync gun fires while it sweeps `countTurnRotate` - 1 more times; it stops,
// waits `timeTurn` and starts again from where it stands.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Gun_Attack;

class Turret_AngleFixed_Attack : public engine::Component {
 public:
  static constexpr float kTurnSpeed = 30;  // degrees per second

  engine::Ref<engine::Transform> parentRotate;
  engine::Ref<Gun_Attack> attackScript;
  int countTurnRotate = 3;
  float timeTurn = 2;
  float angleFixed = 40;

  void OnEnable() override;

 private:
  engine::Routine RotateAttack();
  engine::Routine Rotate(float angle);
};
