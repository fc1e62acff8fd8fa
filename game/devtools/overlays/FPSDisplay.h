#pragma once
// The frame-time overlay: one dark blue line "16.7 ms (60 fps)" at the top left, its box the
// screen's width and 2 % of its height, its font 5 % of the screen height.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/devtools/overlays/FrameTimeText.h"

namespace engine {
class TextLabel;
}

class FPSDisplay : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  float deltaTime() const { return frameTime_.deltaTime(); }
  engine::TextLabel* label() const { return label_.get(); }

 private:
  devtools::SmoothedFrameTime frameTime_;
  engine::Ref<engine::TextLabel> label_;
};
