#pragma once
// The weapon of a ship, which every ship variant derives from. The stage core starts it,
// levels it and powers it up through these operations.
#include "engine/core/Component.h"

class Player_Attack : public engine::Component {
 public:
  int id = 0;  // the ship's identifier

  virtual void LevelUp() = 0;       // one power level up
  virtual void SuperPowerUp() = 0;  // starts a super power-up
  // Starts firing; with false the main cannon waits one firing period first.
  virtual void StartAttack(bool _isStart) = 0;
  // Told of every kill of the run's mission.
  virtual void KillEnemy() {}

  // The highest weapon level of the run: Player_Get_Datas::GetMaxPowerUpPoints().
  static int maxLv();
};
