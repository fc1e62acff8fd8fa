#pragma once
// Angles (degrees about z, counter-clockwise from +x) of the objects that aim along their own
// rotation.
#include "engine/core/Math.h"

namespace combat {

// The z rotation of a world rotation, 0..360.
inline float ZAngle(engine::Quaternion rotation) { return rotation.eulerAngles().z; }

}  // namespace combat
