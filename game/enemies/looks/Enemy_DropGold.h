#pragma once
// Coins that drip out of an enemy while it is damaged: a burst of `burstCoins` each time
// another `totalP` percent of its health is gone, at most one per hit. The count starts again
// with each life.
#include "engine/core/Component.h"

class Enemy_DropGold : public engine::Component {
 public:
  int burstCoins = 28;
  int totalP = 10;  // percent of health per burst
  int iPlus = 1;    // bursts given so far, plus one

  void Start() override;
  void OnEnable() override { iPlus = 1; }

 private:
  void OnDamaged(float lost);
};
