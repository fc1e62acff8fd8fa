/*
 * Traces a bouncing line wall by wall: a1 is the last point reached and a2 any point ahead that
 * gives the direction.
 */
#include "game/bosses_late/frame/WallBouncePath.h"

#include "game/foundation/helpers/MyPhysics2D.h"

using engine::Vector2;

namespace {

constexpr float kSide = 5.4f, kTop = 9.6f;

}  // namespace

std::vector<engine::Vector3> WallBouncePath(engine::Vector3 start, float angle, int maxReflexCount) {
  Vector2 a1{start.x, start.y};
  Vector2 a2 = a1 + MyPhysics2D::GetMultipleVector2(angle, 1);
  std::vector<engine::Vector3> points{start};
  for (int budget = maxReflexCount; budget > 0; --budget) {
    const float side = a2.x > a1.x ? kSide : -kSide;
    bool found = false;
    Vector2 m = MyPhysics2D::GetIntersectionPointCoordinates(a1, a2, {side, -1}, {side, 1}, found);
    if (found && m.y >= -kTop && m.y <= kTop) {
      // Mirrors a1 across the height of the hit. From (0, 0) at 45 degrees the hit is (5.4, 5.4)
      // and a2 becomes (0, 10.8): still rising, now leftwards.
      a2 = {a1.x, 2 * m.y - a1.y};
    } else {
      const float edge = a1.y > a2.y ? -kTop : kTop;
      m = MyPhysics2D::GetIntersectionPointCoordinates(a1, a2, {-1, edge}, {1, edge}, found);
      if (!found) break;
      a2 = {2 * m.x - a1.x, a1.y};
    }
    points.push_back({m.x, m.y, start.z});
    a1 = m;
  }
  return points;
}
