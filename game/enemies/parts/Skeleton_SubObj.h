#pragma once
// A hit box on a skeleton body: shots that strike it deal no damage anywhere, it only flashes
// the named slots in `hitColor` for 0.01 s.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/enemies/parts/HitOnlyPart.h"

namespace engine::anim {
class SkeletonAnimation;
}

class Skeleton_SubObj : public HitOnlyPart {
 public:
  static constexpr float kFlashSeconds = 0.01f;

  std::vector<std::string> slotNames;
  engine::Ref<engine::anim::SkeletonAnimation> skeleton;
  engine::Color hitColor = engine::Color::white();

  Skeleton_SubObj() : HitOnlyPart(1) {}
  void CancelEffect();

  void OnEnable() override;

 protected:
  void OnHit() override;
};
