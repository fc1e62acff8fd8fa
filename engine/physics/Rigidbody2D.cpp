/*
 * Enrols the body in the physics world while it is enabled, and on both changes has the colliders
 * on and below its object look for their body again.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void Rigidbody2D::OnEnable() {
  PhysicsWorld2D::Of(world()).AddBody(*this);
  ReattachColliders(nullptr);
}

void Rigidbody2D::OnDisable() {
  PhysicsWorld2D::Of(world()).RemoveBody(*this);
  ReattachColliders(this);
}

void Rigidbody2D::ReattachColliders(const Rigidbody2D* leaving) {
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) collider->ReattachBody(leaving);
}

void Rigidbody2D::Integrate(float deltaTime) {
  // Returning early spares the transform a write. Otherwise a velocity of (2, 0) over 0.5 seconds
  // moves the object by 1.
  if (bodyType_ == RigidbodyType2D::Static || velocity_ == Vector2::zero()) return;
  transform().SetPosition(transform().position() + Vector3(velocity_ * deltaTime));
}

}  // namespace engine
