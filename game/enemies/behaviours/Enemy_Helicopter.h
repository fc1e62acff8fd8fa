#pragma once
// A helicopter: it flies in (its movement ends with an event), hovers and shoots while its
// turret follows the ship, and `timeLeave` seconds after it appeared stops shooting, turns its
// turret back to rest and flies off sideways, gathering speed, until it leaves.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Enemy_LookAtPlayer;
class Gun_Attack;
class Enemy_Destroy;

class Enemy_Helicopter : public engine::Component {
 public:
  static constexpr float kExitX = 10;

  engine::Ref<Enemy_LookAtPlayer> rotateScript;
  engine::Ref<Gun_Attack> attackScript;
  engine::Ref<Enemy_Destroy> destroyScript;
  float timeLeave = 20;
  bool leave = false;

  ~Enemy_Helicopter() override;
  // The end of the entry move (bound to the movement's end event in the template).
  void OnMoveEnded();
  void Leave();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LeaveScene();
  void SetArmed(bool armed);
};
