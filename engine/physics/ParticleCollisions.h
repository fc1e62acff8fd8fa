#pragma once
// What particles report when they hit colliders. A particle system with collisions on keeps
// one ParticleCollisionReport: each update it clears it, sweeps every moving particle with
// Sweep (a line cast over the particle's path that records the hit), then calls Deliver:
// OnParticleCollision(other) reaches the system's object once per object hit, in order of the
// first hit, and OnParticleCollision(system's object) reaches each object hit. A listener then
// asks GetCollisionEvents(other, events) for the hits on that object with their points.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class GameObject;
class PhysicsWorld2D;

struct ParticleCollisionEvent {
  Vector3 intersection;
  Vector3 normal;
  Vector3 velocity;  // of the particle as it hit
  Ref<Collider2D> collider;
};

class ParticleCollisionReport {
 public:
  // Casts the path from `from` to `to` against the layers of `mask`; records and returns the
  // first hit (the hit's depth is the path's depth at that point).
  RaycastHit2D Sweep(PhysicsWorld2D& physics, Vector3 from, Vector3 to, Vector3 velocity, LayerMask mask);
  void Deliver(GameObject& system);
  // Fills `out` with the recorded hits on colliders of `other`; returns how many.
  int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const;
  const std::vector<ParticleCollisionEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<ParticleCollisionEvent> events_;
};

}  // namespace engine
