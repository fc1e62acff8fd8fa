#pragma once
// A physics body. Colliders on its object and below it attach to it: their contact notices
// also reach the body's object, and Collision2D names it. There is no force solver: the game
// places its objects itself; dynamic and kinematic bodies only move by their velocity each
// physics step, static ones never.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
  // World units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  void Integrate(float deltaTime);
  // Colliders of this subtree find their body again.
  void ReattachColliders(const Rigidbody2D* leaving);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_;
};

}  // namespace engine
