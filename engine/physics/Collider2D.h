#pragma once
// Base of the 2D colliders. A collider takes part in contacts and queries while it is enabled
// and its object is active in the hierarchy; its shape follows the object's transform
// (position, rotation about z, scale and mirroring). The collider attaches to the nearest
// enabled Rigidbody2D on its object or a parent, if any.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Pose2D.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
struct ShapePrimitive;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Trigger pairs (either collider a trigger) give trigger notices, other pairs collision notices.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Where the shape sits in the object's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  Rigidbody2D* attachedRigidbody() const { return body_.get(); }
  // The world box around the shape as the transform stands now.
  Bounds bounds() const;
  // Ties in query results go by this: the order in which colliders were made.
  std::uint32_t creationOrder() const { return serial_; }

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider2D();
  // Setters of the shape's parameters call this so the next step or query rebuilds it.
  void ShapeChanged();
  // Adds the shape's primitives for the given frame (scale and mirroring of the transform).
  virtual void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const = 0;

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;

  // Reads the transform into `pose`; rebuilds the primitives when the frame or the shape changed.
  void RefreshPlacement(Pose2D& pose);
  // Tells the physics world that what it keeps of this collider must be read again.
  void Changed();
  void ReattachBody(const Rigidbody2D* leaving = nullptr);

  bool isTrigger_ = false;
  Vector2 offset_;
  std::uint32_t serial_;
  Ref<Rigidbody2D> body_;
  PhysicsWorld2D* physics_ = nullptr;  // while registered
  int proxy_ = -1;                     // index among the physics world's colliders
  Collider2D* nextWatcher_ = nullptr;  // the next collider watching the same transform
  ShapeFrame frame_;
  bool primitivesBuilt_ = false;
  std::vector<ShapePrimitive> primitives_;
};

}  // namespace engine
