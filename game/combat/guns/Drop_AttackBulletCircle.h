#pragma once
// Rings of bullets from a falling object: the first once it has fallen a unit, then each
// `rate` seconds or each `dist` units moved, whichever comes first.
#include "engine/core/Routine.h"
#include "game/combat/guns/DropEmitter.h"

class Drop_AttackBulletCircle : public DropEmitter {
 public:
  int numberFragment = 10;
  float radius = 0.5f;  // the ring starts this far from the object
  float dist = 2;
  float rate = 1.5f;

  void OnEnable() override;

 private:
  engine::Routine RingRoutine();
  void Ring();
};
