#pragma once
// A rocket enemy told by its spawner how it is brought in, before it is placed, so one rocket
// template serves every kind of rocket point.
#include "game/enemies/hub/TypeRocket.h"

class IRocket {
 public:
  virtual ~IRocket() = default;
  virtual void SetTypeRocket(TypeRocket type) = 0;
};
