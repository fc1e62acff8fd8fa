#pragma once
// The hit flash of a skeleton body: it takes over its enemy's hit callback when first started
// and flashes the named slots in `hitColor` for 0.01 s after every hit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::anim {
class SkeletonAnimation;
}

class Enemy_HitSkeletonRenderer : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.01f;

  std::vector<std::string> slotNames;
  engine::Ref<engine::anim::SkeletonAnimation> skeleton;
  engine::Color hitColor = engine::Color::white();

  void OnHit();
  void CancelEffect();

  void Start() override;
};
