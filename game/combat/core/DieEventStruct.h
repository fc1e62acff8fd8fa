#pragma once
// The record posted with OnEnemyDie: the destroyed enemy and how long it lived.
#include "engine/core/GameObject.h"

class DieEventStruct {
 public:
  engine::Ref<engine::GameObject> go;
  float timeLife = 0;  // seconds from the enemy's appearance to its death

  DieEventStruct(engine::GameObject* go, float timeLife) : go(go), timeLife(timeLife) {}
};
