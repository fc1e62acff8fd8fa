#pragma once
// What a component is told about a solid (non-trigger) contact: the two colliders, seen from
// the receiving object, and where they touch.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;        // from the other collider towards the receiving one
  float separation = 0;  // negative while they overlap
};

class Collision2D {
 public:
  Collision2D(Collider2D& incoming, Collider2D& own, std::vector<ContactPoint2D> contacts)
      : collider_(&incoming), otherCollider_(&own), contacts_(std::move(contacts)) {}

  // The collider of the other object.
  Collider2D& collider() const { return *collider_; }
  // The receiving object's own collider.
  Collider2D& otherCollider() const { return *otherCollider_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;

  // Empty in exit notices: the colliders no longer touch.
  const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }

 private:
  Collider2D* collider_;
  Collider2D* otherCollider_;
  std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
