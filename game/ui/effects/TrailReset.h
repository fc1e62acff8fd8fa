#pragma once
// Clears its trail whenever it is switched off, so a reused object starts without a streak.
#include "engine/core/Component.h"

namespace engine {
class TrailRenderer;
}

class TrailReset : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trail;

  void Awake() override;
  void OnDisable() override;
};
