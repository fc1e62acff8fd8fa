#pragma once
// Draws the Bezier curve through the children's positions (two or more) as a line in `color`,
// sampled with the racing spacing `step`. The line is the tool's own line renderer on this
// object, so it shows in a window and on screenshots.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

class DrawCurve : public engine::Component {
 public:
  float step = 0.1f;
  engine::Color color = engine::Color::black();

  void Awake() override;
  void Update() override;
  engine::LineRenderer* line() const { return line_.get(); }

 private:
  engine::Ref<engine::LineRenderer> line_;
};
