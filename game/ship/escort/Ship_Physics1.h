#pragma once
// A variant of the escort's contacts (EscortContact) for which the towers 30015, 30016 and
// 30029 are common enemies, destroyed on contact. Nothing sets its `onHit`, so on its own it
// only destroys the enemies that touch it.
#include "game/ship/escort/EscortContact.h"

class Ship_Physics1 : public EscortContact {
 public:
  Ship_Physics1() : EscortContact({}) {}
};
