#pragma once
// The escort's hit box contacts (EscortContact), the towers 30015, 30016 and 30029 static as
// well, and the colliders the zones switch off while the escort hides.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/ship/escort/EscortContact.h"

class Ship_Physics : public EscortContact {
 public:
  std::vector<engine::Ref<engine::Collider2D>> allHitBoxes;

  Ship_Physics();

  void ActiveCollider(bool active);
};
