#pragma once
// Writes a grey amount into its sprite's own material once, when it starts: 1 grey, 0 colour.
#include "engine/core/Component.h"

class SetGraysale : public engine::Component {
 public:
  float amount = 1;

  void Start() override;
};
