#pragma once
// Shrinks its object the further it is from the middle of the screen: each frame the local
// scale is (1 − s, 1 − s, 1) with s = |world x| × amount, clamped to 0..1.
#include "engine/core/Component.h"

class Object_Scale : public engine::Component {
 public:
  float amount = 1;

  void Update() override;
};
