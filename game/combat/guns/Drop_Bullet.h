#pragma once
// Drops a bullet from every drop point each `rate` seconds while its object is active.
#include "engine/core/Routine.h"
#include "game/combat/guns/DropEmitter.h"

class Drop_Bullet : public DropEmitter {
 public:
  engine::Ref<engine::Transform> parentPoints;  // its children are the drop points
  float rate = 0.25f;

  void OnEnable() override;

 private:
  engine::Routine DropRoutine();
  void Drop();
};
