#pragma once
// Gives an enemy its turret: at each enabling with no turret alive, a turret enemy is taken
// from the pool and seated at `point`.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GetGunChild : public engine::Component {
 public:
  engine::Ref<engine::Transform> point;  // where the turret sits
  int idChild = 31003;                   // pool id of the turret enemy
  engine::Ref<engine::GameObject> gun;   // the current turret; emptied when it dies

  void OnEnable() override;
};
