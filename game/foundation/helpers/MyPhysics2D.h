#pragma once
// 2D picking under a screen point, random points on ellipses, line crossings and polar
// vectors.
//
//   if (engine::Collider2D* hit = MyPhysics2D::GetCol2D(camera, screenPoint, uiLayer)) ...
//   engine::Vector2 step = MyPhysics2D::GetMultipleVector2(angle, speed);
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

class MyPhysics2D {
 public:
  // Height-to-width ratio of the range ellipse of IsInRange.
  static constexpr float ratioElip = 0.3f;

  // The collider on the mask's layers under the screen point, as the camera's ray through it
  // meets the plane (at most 150 units along the ray), or nullptr. Of overlapping colliders,
  // the one whose picture is drawn in front.
  static engine::Collider2D* GetCol2D(const engine::Camera& cameraView, engine::Vector3 position,
                                      engine::LayerMask uiLayer);

  // A random point on (or, `inside`, within) the ellipse of half-width `radius` and the
  // given eccentricity; below the centre two times in five.
  static engine::Vector2 GetEllipseRandomizeVector(engine::Vector2 center, float radius, bool inside,
                                                   float eccentricity, float minRadius);
  // A random point of the ellipse at a height between `minY` and `radius` above the centre,
  // to the left two times in five; the top point when `minY` is outside (-radius, radius).
  static engine::Vector2 GetEllipseRandomizeVector(engine::Vector2 center, float radius, float eccentricity,
                                                   float minY);
  // Whether the target lies in the ellipse `checkRange` wide and 0.3 times as high.
  static bool IsInRange(engine::Vector2 centerPoint, engine::Vector2 targetPoint, float checkRange);
  static float GetYElip(float x, engine::Vector2 center, float radius);

  // The crossing of the infinite lines A1A2 and B1B2; `found` false and (0, 0) when parallel.
  static engine::Vector2 GetIntersectionPointCoordinates(engine::Vector2 A1, engine::Vector2 A2, engine::Vector2 B1,
                                                         engine::Vector2 B2, bool& found);

  // (cos, sin) of the angle in degrees (counter-clockwise from +x), times `dist`.
  static engine::Vector2 GetMultipleVector2(float degrees, float dist);
  static engine::Vector3 GetMultipleVector3(float degrees, float dist);
};
