#pragma once
// The appearance step of an enemy: the base lets it move at once; a boss or mini-boss director
// derives from it, plays its entrance and calls `appeared` when the entrance is over.
#include <functional>

#include "engine/core/Component.h"

class Enemy_Appear : public engine::Component {
 public:
  virtual void Appear(std::function<void()> appeared) { appeared(); }
};
