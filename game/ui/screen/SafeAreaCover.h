#pragma once
// Puts the covers of the unsafe bands on the safe-area edges when it starts: `top` at the
// safe top, `bot` at the safe bottom (x 0, their depth kept). Either may be missing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SafeAreaCover : public engine::Component {
 public:
  engine::Ref<engine::Transform> top;
  engine::Ref<engine::Transform> bot;

  void Start() override;
};
