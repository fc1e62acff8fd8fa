#pragma once
// A bomb that, the first time in a life it passes a side edge of the screen, fans five
// bullets back toward the screen; their hits deal bltDamage (scaled as enemy damage).
#include "game/combat/guns/DropEmitter.h"

class Collider_Bomb : public DropEmitter {
 public:
  static constexpr int kFanSize = 5;
  static constexpr float kFanStep = 20;  // degrees between two bullets of the fan

  bool attack = false;  // the fan has been fired in this life

  void OnEnable() override;
  void Update() override;

 private:
  void FireFan(float side);
};
