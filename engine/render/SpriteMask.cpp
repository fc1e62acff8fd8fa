#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Rect SpriteMask::worldRect() const {
  WorldPose pose = WorldPose::Of(transform());
  Vector2 size = sprite_.size();
  Vector2 low{-sprite_.pivot.x * size.x, -sprite_.pivot.y * size.y};
  Vector2 corners[4] = {pose.Apply(low), pose.Apply({low.x + size.x, low.y}), pose.Apply(low + size),
                        pose.Apply({low.x, low.y + size.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vector2 c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteMask::OnEnable() { RenderWorld::Of(world()).Add(*this); }
void SpriteMask::OnDisable() { RenderWorld::Of(world()).Remove(*this); }

}  // namespace engine
