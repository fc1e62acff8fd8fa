#pragma once
// The record posted with BusrtGolds: how many coins to spill and where from.
#include "engine/core/Transform.h"

class BurstGold {
 public:
  int burstCoins = 0;
  engine::Ref<engine::Transform> parent;  // the coins spill from here

  BurstGold(int burstCoins, engine::Transform* parent) : burstCoins(burstCoins), parent(parent) {}
};
