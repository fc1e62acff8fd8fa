/*
 * Plans the bounces once and then flies them in a routine. GetReflexPoints calls NextWallPoint for
 * each bounce, and the two hand the leg on through A1, A2 and M: the callee stores the meeting
 * point in M and the mirrored direction in A2, the caller then moves A1 to M. MoveBullet works
 * from its own copy of the path, so a later change to yMax or maxReflexCount waits for the next
 * plan.
 */
#include "game/combat/trajectories/Bullet_Reflex1.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/field/Aim.h"
#include "game/combat/trajectories/PlaneAngle.h"
#include "game/combat/trajectories/ReflexGeometry.h"

void Bullet_Reflex1::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  StopAllRoutines();
  StartRoutine(MoveBullet());
}

std::vector<engine::Vector3> Bullet_Reflex1::GetReflexPoints() {
  const engine::Vector3 start = transform().position();
  const float bottom = BulletScreen::LowestVisibleY();
  A1 = engine::Vector2(start);
  M = {0, 0};
  A2 = A1 + engine::Vector2(combat::DirectionAt(combat::ZAngle(transform().rotation())));
  std::vector<engine::Vector3> points{start};
  for (int left = maxReflexCount; left > 0; --left) {
    if (!NextWallPoint(bottom)) break;
    points.push_back({M.x, M.y, start.z});
    // Comes after the call because NextWallPoint still needs the old A1 to mirror the leg.
    A1 = M;
  }
  return points;
}

bool Bullet_Reflex1::NextWallPoint(float bottom) {
  const bool right = A2.x > A1.x;
  if (!right && A1.y == A2.y) engine::Log::Info("LOOP X");
  const float wallX = right ? combat::kFieldHalfWidth : -combat::kFieldHalfWidth;
  B1 = {wallX, 0};
  B2 = {wallX, 1};
  // The side wall counts only if it is met between bottom and top. From (0, 0) at 45 degrees it is
  // met at (5.4, 5.4), and A2 becomes (0, 10.8). The next leg would meet the left wall at y =
  // 16.2, above 9.6, so the top is taken instead at (1.2, 9.6), with A2 = (-3, 5.4).
  if (auto side = combat::LineIntersection(A1, A2, B1, B2); side && side->y >= bottom && side->y <= yMax) {
    M = *side;
    A2 = {A1.x, 2 * M.y - A1.y};
    return true;
  }
  const bool down = A1.y > A2.y;
  if (!down && A2.x == A1.x) engine::Log::Info("LOOP Y");
  const float wallY = down ? bottom : yMax;
  B1 = {0, wallY};
  B2 = {1, wallY};
  const auto edge = combat::LineIntersection(A1, A2, B1, B2);
  if (!edge) return false;
  M = *edge;
  A2 = {2 * M.x - A1.x, A1.y};
  return true;
}

void Bullet_Reflex1::TurnToward(engine::Vector3 point) {
  // The helper's angle points the up axis at the point; 90 more does it for the right axis. For a
  // point straight above that is 0 + 90.
  const float rotation = combat::UpAxisRotationToward(engine::Vector2(transform().position()), point) + 90;
  transform().SetEulerAngles({0, 0, rotation});
}

engine::Routine Bullet_Reflex1::MoveBullet() {
  const std::vector<engine::Vector3> path = GetReflexPoints();
  const float speed = bulletInfo.startSpeed;
  for (std::size_t i = 1; i < path.size(); ++i) {
    TurnToward(path[i]);
    // The exact test covers z too. It can succeed because the path points carry the bullet's z and
    // MoveTowards ends on the target itself.
    while (transform().position() != path[i]) {
      transform().SetPosition(
          engine::Vector3::MoveTowards(transform().position(), path[i], speed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
  }
  // Keeps the rotation of the last leg and runs until the flight is ended from outside this
  // routine.
  for (;;) {
    transform().SetPosition(transform().position() + transform().right() * (speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}
