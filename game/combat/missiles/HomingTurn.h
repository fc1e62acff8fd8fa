#pragma once
// The turn of the steering shots: they fly along their local up and blend their rotation
// toward the one whose up points at the target.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Astrapod::Bullet {

// Blends `shot`'s rotation toward the one facing `target` (x and y) by the share `factor`
// (clamped to 1: a share of 1 or more snaps onto the target direction).
void TurnToward(engine::Transform& shot, engine::Vector3 target, float factor);

// Whether the shot has turned at least `maxLerpValue` degrees away from its launch rotation;
// never when the limit is 0 or less.
bool IsMaxAngleLerp(engine::Quaternion launch, engine::Quaternion current, float maxLerpValue);

}  // namespace Astrapod::Bullet
