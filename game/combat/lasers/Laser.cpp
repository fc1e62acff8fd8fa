/*
 * Runs a line hazard between two points around one shared flag, laserActived. A routine started on
 * enabling flips the flag by timer; Update draws the line and FixedUpdate tests the hit box only
 * while it is set. With either point missing the line is switched off and no cycle starts.
 */
#include "game/combat/lasers/Laser.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/beams/BeamDrawing.h"
#include "game/combat/lasers/LaserDamage.h"

namespace {

constexpr float kLineLift = 0.2f;  // the line is drawn this much nearer than its points
constexpr float kThinnestHarmful = 0.2f;

engine::Vector3 Lifted(engine::Vector3 p) { return {p.x, p.y, p.z - kLineLift}; }

}  // namespace

void Laser::OnEnable() {
  if (!HasPoints()) {
    if (laser) laser->SetEnabled(false);
    return;
  }
  if (laser) laser->SetEnabled(true);
  StartRoutine(LaserOnOff());
}

engine::Routine Laser::LaserOnOff() {
  co_await engine::WaitForSeconds{timeOn};
  while (true) {
    if (laser) laser->SetPositionCount(0);
    laserActived = false;
    co_await engine::WaitForSeconds{timeOff};
    laserActived = true;
    co_await engine::WaitForSeconds{timeOn};
  }
}

void Laser::Update() {
  if (HasPoints() && laserActived) SetLinePoints();
}

void Laser::SetLinePoints() {
  if (laser) combat::DrawSegment(*laser, Lifted(pointA->position()), Lifted(pointB->position()));
}

void Laser::FixedUpdate() {
  if (HasPoints() && laserActived) CheckLaserCollision();
}

void Laser::CheckLaserCollision() {
  const engine::Vector2 a = pointA->position();
  const engine::Vector2 b = pointB->position();
  point = (a + b) * 0.5f;
  boxSize.y = engine::Vector2::Distance(a, b);
  // With size.x 0.3 and maxScale 8, a line width of 5.4 gives 0.2025 and still hurts, while 5.3
  // gives 0.199 and does not.
  boxSize.x = size.x * (laser ? laser->widthMultiplier() : 0) / maxScale;
  if (boxSize.x <= kThinnestHarmful) return;
  resuftColliders = engine::Physics2D::OverlapBox(point, boxSize, GetAngle(*pointA, *pointB), targetLayer);
  if (resuftColliders) OnLaserCollided(resuftColliders.get());
}

float Laser::GetAngle(const engine::Transform& a, const engine::Transform& b) {
  const engine::Vector2 from = a.position();
  const engine::Vector2 to = b.position();
  float angle = engine::Vector2::Angle(to - from, {1, 0});
  // The angle between two vectors has no sign, so a line going down is negated here. From (0, 0)
  // to (1, -1): 45, then -45, and -135 after the turn that lays the box's long y side along the
  // line.
  if (to.y < from.y) angle = -angle;
  return angle - 90;
}

void Laser::OnLaserCollided(engine::Collider2D* collider) { combat::HurtWithLaser(collider, dmg); }
