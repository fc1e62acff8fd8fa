/*
 * Plain vector arithmetic on points and directions, with no state kept between calls.
 */
#include "game/combat/trajectories/ReflexGeometry.h"

namespace combat {

std::optional<engine::Vector2> LineIntersection(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1,
                                                engine::Vector2 b2) {
  const engine::Vector2 a = a2 - a1;
  const engine::Vector2 b = b2 - b1;
  const float cross = a.x * b.y - a.y * b.x;
  if (cross == 0) return std::nullopt;
  const engine::Vector2 d = b1 - a1;
  // Crossing a1 + a * t = b1 + b * s with b removes s; t may lie outside 0 to 1.
  const float t = (d.x * b.y - d.y * b.x) / cross;
  return a1 + a * t;
}

float UpAxisRotationToward(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 toward = to - from;
  // The angle carries no sign, so the side decides it: toward (1, 1) gives -45.
  const float w = engine::Vector2::Angle(toward, {0, 1});
  return toward.x > 0 ? -w : w;
}

}  // namespace combat
