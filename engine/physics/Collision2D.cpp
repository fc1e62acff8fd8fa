/*
 * Reads everything through the two stored colliders: object, transform and `rigidbody` come from
 * the other side, `otherRigidbody` from the receiver's own collider.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider_->gameObject(); }
Transform& Collision2D::transform() const { return collider_->transform(); }
Rigidbody2D* Collision2D::rigidbody() const { return collider_->attachedRigidbody(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return otherCollider_->attachedRigidbody(); }

}  // namespace engine
