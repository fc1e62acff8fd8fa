/*
 * Takes the higher of two world heights every frame, leaving x and z alone; both references must
 * be set.
 */
#include "game/ui/effects/UIFollow.h"

#include <algorithm>

#include "engine/core/Transform.h"

void UIFollow::Update() {
  const float y = std::max(target->position().y + yOffset, anchorPoint->position().y);
  const engine::Vector3 own = transform().position();
  transform().SetPosition({own.x, y, own.z});
}
