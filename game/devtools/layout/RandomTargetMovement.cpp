/*
 * Builds the ring in a single update by placing a copy and then turning the point, which is itself
 * moved in the scene.
 */
#include "game/devtools/layout/RandomTargetMovement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void RandomTargetMovement::Update() {
  engine::Transform* centre = root.get();
  engine::Transform* at = point.get();
  // The child count is the only guard against building again: one child already there does not
  // prevent the ring, two do.
  if (copy && centre && at && transform().childCount() <= 1) {
    for (int i = 0; i < num_enemies; ++i) {
      // A failed copy ends this pass before the point is turned.
      if (!world().resources().Instantiate(*copy, at->position(), centre->rotation(), &transform())) break;
      at->RotateAround(centre->position(), engine::Vector3::forward(), 60);
    }
  }
  engine::Log::Info(std::to_string(transform().childCount()));
}
