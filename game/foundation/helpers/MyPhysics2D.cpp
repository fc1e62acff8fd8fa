#include "game/foundation/helpers/MyPhysics2D.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPickDistance = 150;
constexpr float kPi = 3.1415927f;

// Half of the ellipse's other axis at `offset` from the centre along the given one.
float HalfChord(float radius, float eccentricity, float offset) {
  return std::sqrt(radius * radius * (1 - eccentricity * eccentricity)) / radius *
         std::sqrt(radius * radius - offset * offset);
}

// The draw order of the picture a collider belongs to: the nearest renderer on its object or
// above it; none (drawn behind everything) without one.
std::optional<engine::DrawOrder> PictureOrder(const engine::Collider2D& collider) {
  const engine::RenderWorld& render = engine::RenderWorld::Of(collider.gameObject().world());
  for (const engine::Transform* at = &collider.transform(); at; at = at->parent())
    if (const auto* renderer = at->gameObject().GetComponent<engine::Renderer>())
      return engine::DrawOrder::Of(render, *renderer);
  return std::nullopt;
}

// Whether `front` is seen in front of `back`: by their pictures' draw order, the later-made
// collider when they share one.
bool InFront(const engine::Collider2D& front, const engine::Collider2D& back) {
  std::optional<engine::DrawOrder> f = PictureOrder(front), b = PictureOrder(back);
  if (f && b && (f->Before(*b) || b->Before(*f))) return b->Before(*f);
  if (f.has_value() != b.has_value()) return f.has_value();
  return front.creationOrder() > back.creationOrder();
}

// Two chances in five.
bool FlipSide() { return engine::Random::Global().Range(0, 5) < 2; }

}  // namespace

engine::Collider2D* MyPhysics2D::GetCol2D(const engine::Camera& cameraView, Vector3 position,
                                          engine::LayerMask uiLayer) {
  engine::Ray ray = cameraView.ScreenPointToRay(position);
  // Overlapping colliders (a popup over its board) give the tap to the one drawn in front.
  engine::Collider2D* picked = nullptr;
  float nearest = 0;
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::RaycastAll(ray.origin, ray.direction, kPickDistance, uiLayer)) {
    if (picked && hit.distance > nearest) break;  // hits come nearest first
    if (!picked || InFront(*hit.collider, *picked)) picked = hit.collider;
    nearest = hit.distance;
  }
  return picked;
}

Vector2 MyPhysics2D::GetEllipseRandomizeVector(Vector2 center, float radius, bool inside, float eccentricity,
                                               float minRadius) {
  engine::Random& random = engine::Random::Global();
  float x = random.Range(-radius, radius);
  float h = HalfChord(radius, eccentricity, x);
  if (inside) h = random.Range(minRadius, h);
  if (FlipSide()) h = -h;
  return {center.x + x, center.y + h};
}

Vector2 MyPhysics2D::GetEllipseRandomizeVector(Vector2 center, float radius, float eccentricity, float minY) {
  if (!(-radius < minY && minY < radius)) return {center.x, center.y + radius};
  float y = engine::Random::Global().Range(minY, radius);
  float w = HalfChord(radius, eccentricity, y);
  if (FlipSide()) w = -w;
  return {center.x + w, center.y + y};
}

bool MyPhysics2D::IsInRange(Vector2 centerPoint, Vector2 targetPoint, float checkRange) {
  float dx = targetPoint.x - centerPoint.x;
  float dy = targetPoint.y - centerPoint.y;
  float range2 = checkRange * checkRange;
  return dx * dx / range2 + dy * dy / (range2 * ratioElip * ratioElip) <= 1;
}

float MyPhysics2D::GetYElip(float x, Vector2 center, float radius) {
  float dx = x - center.x;
  return std::sqrt(radius * radius - dx * dx) * ratioElip;
}

Vector2 MyPhysics2D::GetIntersectionPointCoordinates(Vector2 A1, Vector2 A2, Vector2 B1, Vector2 B2, bool& found) {
  float t = (A2.y - A1.y) * (B2.x - B1.x) - (A2.x - A1.x) * (B2.y - B1.y);
  if (t == 0) {
    found = false;
    return {0, 0};
  }
  float mu = ((A2.y - A1.y) * (A1.x - B1.x) - (A2.x - A1.x) * (A1.y - B1.y)) / t;
  found = true;
  return B1 + (B2 - B1) * mu;
}

Vector2 MyPhysics2D::GetMultipleVector2(float degrees, float dist) {
  float theta = degrees * kPi / 180;
  return {std::cos(theta) * dist, std::sin(theta) * dist};
}

Vector3 MyPhysics2D::GetMultipleVector3(float degrees, float dist) { return GetMultipleVector2(degrees, dist); }
