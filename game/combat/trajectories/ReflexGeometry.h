#pragma once
// Geometry of the bouncing kinds: where two lines cross, and the rotation that turns the up
// axis toward a point.
#include <optional>

#include "engine/core/Math.h"

namespace combat {

// Where the infinite line through a1 and a2 crosses the one through b1 and b2; none when
// they are parallel (or either is a point).
std::optional<engine::Vector2> LineIntersection(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1,
                                                engine::Vector2 b2);

// The rotation (degrees, counter-clockwise) at which the up axis points from `from` to `to`.
float UpAxisRotationToward(engine::Vector2 from, engine::Vector2 to);

}  // namespace combat
