/*
 * Keeps a collider's shape, body link and registration in step with its object. The transform is
 * split into a rigid pose and a leftover frame, and primitives are built in that frame, so moving
 * or turning the object does not rebuild them. Setters mark the shape stale and notify the world,
 * `RefreshPlacement` rebuilds on demand, and `bounds` does the same work without touching the
 * cache.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

std::uint32_t nextSerial = 0;

// Splits the transform's map of the xy plane into a rigid pose (position, rotation from the
// local x axis) and what is left of it (scale, mirroring, skew).
void PlacementOf(const Transform& t, Pose2D& pose, ShapeFrame& frame) {
  Vector3 p = t.position();
  Quaternion q = t.rotation();
  Vector3 s = t.lossyScale();
  float ax = (1 - 2 * (q.y * q.y + q.z * q.z)) * s.x, ay = 2 * (q.x * q.y + q.w * q.z) * s.x;
  float bx = 2 * (q.x * q.y - q.w * q.z) * s.y, by = (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y;
  float length = std::sqrt(ax * ax + ay * ay);
  float c = 1, sn = 0;
  if (length > 1e-12f) {
    c = ax / length;
    sn = ay / length;
  }
  pose = {p.x, p.y, c, sn};
  // Undoes the rotation on both axes. A quarter turn with scale (2, 3) has a = (0, 2) and b = (-3,
  // 0), so c = 0, sn = 1 and the frame is m00 = 2, m01 = 0, m11 = 3.
  frame.m00 = c * ax + sn * ay;
  frame.m10 = length > 1e-12f ? 0.f : ay;
  frame.m01 = c * bx + sn * by;
  frame.m11 = -sn * bx + c * by;
}

}  // namespace

Collider2D::Collider2D() : serial_(nextSerial++) {}

Collider2D::~Collider2D() {
  // A world torn down frees its objects without disabling them first.
  if (physics_) physics_->Forget(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Changed();
}

void Collider2D::ShapeChanged() {
  primitivesBuilt_ = false;
  Changed();
}

void Collider2D::Changed() {
  if (physics_) physics_->Reshaped(*this);
}

void Collider2D::OnEnable() {
  ReattachBody();
  PhysicsWorld2D::Of(world()).Register(*this);
}

void Collider2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Collider2D::RefreshPlacement(Pose2D& pose) {
  ShapeFrame frame;
  PlacementOf(transform(), pose, frame);
  // The pose is already filled in here, so the caller gets the new place even when the primitives
  // are kept.
  if (primitivesBuilt_ && frame.NearlyEquals(frame_)) return;
  frame_ = frame;
  primitives_.clear();
  BuildPrimitives(frame_, primitives_);
  primitivesBuilt_ = true;
}

Bounds Collider2D::bounds() const {
  Pose2D pose;
  ShapeFrame frame;
  PlacementOf(transform(), pose, frame);
  std::vector<ShapePrimitive> fresh;
  const std::vector<ShapePrimitive>* primitives = &primitives_;
  if (!primitivesBuilt_ || !frame.NearlyEquals(frame_)) {
    BuildPrimitives(frame, fresh);
    primitives = &fresh;
  }
  float z = transform().position().z;
  if (primitives->empty()) return {{pose.x, pose.y, z}, {}};
  b2AABB box = ShapeBounds({*primitives, ToB2(pose)});
  b2Vec2 center = box.GetCenter(), extents = box.GetExtents();
  return {{center.x, center.y, z}, {extents.x, extents.y, 0}};
}

// Walks up from the object itself, so the nearest body wins; `leaving` is passed over even if it
// still reads as enabled.
void Collider2D::ReattachBody(const Rigidbody2D* leaving) {
  body_.reset();
  for (Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
    if (body && body != leaving && body->enabled()) {
      body_ = body;
      break;
    }
  }
  Changed();
}

}  // namespace engine
