/*
 * Declares a bar whose owner sets the fill while Update keeps it upright.
 */
#pragma once
// A stand-alone health bar that stays level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class Enemy_Hp_Bar : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> hpProgressBarRenderer;
  float width = 0.15f;
  float height = 0.15f;

  // Takes a fraction: 0.5 gives a fill 0.075 wide, half of the default 0.15.
  void SetHpBar(float percent);

  void Update() override;
};
