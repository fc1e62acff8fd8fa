#pragma once
// On each ship: its weapon now active, its power level and how long a super power-up lasts.
#include "engine/core/Component.h"

class Player_Attack;

class Player_Ingame : public engine::Component {
 public:
  float timeSuperPowerUp = 0;                // duration of a super power-up, seconds
  engine::Ref<Player_Attack> currentPlayer;  // the weapon now active

  // The current weapon's power level.
  virtual int Level() const = 0;
};
