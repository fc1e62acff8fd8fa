/*
 * Flies as a straight bullet and turns it whenever a step leaves it on or beyond the field's edge.
 * Update makes the step and tests the edge, then CheckReflex has GetReflexPoints build a path from
 * the current position and rotation and steers toward its first wall point. No path is kept
 * between frames, so a bullet still outside on the next frame is aimed again.
 */
#include "game/combat/trajectories/Bullet_Reflex.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/field/Aim.h"
#include "game/combat/field/PlayField.h"
#include "game/combat/trajectories/PlaneAngle.h"
#include "game/combat/trajectories/ReflexGeometry.h"

void Bullet_Reflex::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  countReflex = 0;
}

void Bullet_Reflex::Update() {
  if (!actived || stop) return;
  // False means that the flight has ended, so the bullet must not be counted or turned any more.
  if (!StepOrEndOnHit()) return;
  if (!IsOutScene()) return;
  ++countReflex;
  CheckReflex();
}

bool Bullet_Reflex::IsOutScene() const {
  const engine::Vector3 p = transform().position();
  return std::abs(p.x) >= combat::kFieldHalfWidth || std::abs(p.y) >= combat::kFieldTop;
}

std::vector<engine::Vector3> Bullet_Reflex::GetReflexPoints() {
  const engine::Vector3 start = transform().position();
  std::vector<engine::Vector3> points{start};
  A1 = engine::Vector2(start);
  A2 = A1 + engine::Vector2(combat::DirectionAt(combat::ZAngle(transform().rotation())));
  for (int n = 0; n < maxCountReflex; ++n) {
    // A level leg would never meet the top or bottom line, so the line through the field's centre
    // is used instead. From (5.4, 3) it runs down to y = -9.6 at x = -17.28, and the point is set
    // 2 units further on. At y = 0 that line is level too, so no point is added.
    if (A1.y == A2.y) {
      // Level: toward the field's centre, across the far line, and a little beyond.
      const float wallY = A1.y > 0 ? -combat::kFieldTop : combat::kFieldTop;
      const auto meet = combat::LineIntersection(A1, {0, 0}, {0, wallY}, {1, wallY});
      if (meet) {
        const engine::Vector2 beyond = *meet + (*meet - A1).normalized() * kBeyondCentreLine;
        points.push_back({beyond.x, beyond.y, start.z});
      }
      break;
    }
    const float wallY = A2.y > A1.y ? combat::kFieldTop : -combat::kFieldTop;
    B1 = {0, wallY};
    B2 = {1, wallY};
    M = *combat::LineIntersection(A1, A2, B1, B2);  // a leg that is not level meets a level line
    points.push_back({M.x, M.y, start.z});
    A2 = {A1.x, 2 * M.y - A1.y};
    A1 = M;
  }
  return points;
}

void Bullet_Reflex::CheckReflex() {
  const std::vector<engine::Vector3> path = GetReflexPoints();
  // With the start point alone there is nothing to aim at, and the bullet keeps its heading.
  if (path.size() < 2) return;
  const float rotation = combat::UpAxisRotationToward(engine::Vector2(transform().position()), path[1]);
  transform().SetEulerAngles({0, 0, rotation});
  // Must follow the turn, since up() would otherwise still give the old heading.
  velocityVector = transform().up();
}
