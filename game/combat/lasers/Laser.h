#pragma once
// A line hazard stretched between two end points of its template. It switches itself on and
// off on a fixed cycle (on timeOn, off timeOff, starting with an on phase at each enabling)
// and, while on and drawn wide enough, hurts the one collider its hit box overlaps each
// physics step. The template's animation drives the line's width multiplier; the hit box
// reaches size.x at maxScale and does not hurt while 0.2 wide or thinner.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
class LineRenderer;
class Transform;
}  // namespace engine

class Laser : public engine::Component {
 public:
  float dmg = 200;                 // nominal damage per physics step of overlap
  engine::Vector2 point{0, 0};     // centre of the hit box
  engine::Vector2 size{0.3f, 20};  // x: hit-box width at maxScale
  engine::Ref<engine::LineRenderer> laser;
  engine::Ref<engine::Collider2D> resuftColliders;  // last overlap result
  engine::LayerMask targetLayer = 0;
  float maxScale = 8;
  engine::Vector2 boxSize;  // current hit box: x width, y length
  bool laserActived = true;
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;
  float timeOn = 5;
  float timeOff = 5;

  engine::Routine LaserOnOff();
  void SetLinePoints();
  void CheckLaserCollision();
  // The box angle for a line from a to b: its angle from +x (negative going down) minus 90.
  static float GetAngle(const engine::Transform& a, const engine::Transform& b);
  void OnLaserCollided(engine::Collider2D* collider);

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool HasPoints() const { return pointA && pointB; }
};
