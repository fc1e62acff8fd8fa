/*
 * Computes the area a mask covers and keeps it listed in its world's render world only while
 * enabled.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Rect SpriteMask::worldRect() const {
  WorldPose pose = WorldPose::Of(transform());
  Vector2 size = sprite_.size();
  Vector2 low{-sprite_.pivot.x * size.x, -sprite_.pivot.y * size.y};
  // All four corners are transformed, because under rotation two opposite ones would not give the
  // full extent.
  return BoundingRect({pose.Apply(low), pose.Apply({low.x + size.x, low.y}), pose.Apply(low + size),
                       pose.Apply({low.x, low.y + size.y})});
}

void SpriteMask::OnEnable() { RenderWorld::Of(world()).Add(*this); }
void SpriteMask::OnDisable() { RenderWorld::Of(world()).Remove(*this); }

}  // namespace engine
