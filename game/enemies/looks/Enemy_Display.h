#pragma once
// The hit flash of an enemy's body sprites (0.05 s of "_White" after every hit) and its
// health bar, which stays level while the body turns.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class Enemy_Display : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.05f;

  engine::Ref<engine::SpriteRenderer> hpProgressBarRenderer;  // the fill; its parent is the bar group
  engine::Vector2 size{1, 0.12f};
  std::vector<engine::Ref<engine::SpriteRenderer>> hitableRenderers;
  bool appearOff = true;  // no bar at full health
  bool dieOff = true;     // no bar group at 0 health

  void OnHit();
  void OffHitEffect();
  void SetHpBar(float fraction);

  void Awake() override;
  void FixedUpdate() override;

 private:
  void SetWhite(float amount);
  engine::GameObject* BarGroup() const;
};
