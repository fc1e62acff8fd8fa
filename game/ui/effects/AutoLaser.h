#pragma once
// Fades a laser line: each frame both end colours become the start colour at `alpha`, which
// an animation drives.
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

class AutoLaser : public engine::Component {
 public:
  float alpha = 0;
  engine::Ref<engine::LineRenderer> line;

  void Update() override;
};
