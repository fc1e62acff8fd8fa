/*
 * Collects the hits of line casts as events and turns them into notices. Sweep appends to events_,
 * while Deliver and GetCollisionEvents only read it, so a listener can ask for its events in the
 * middle of a delivery. Events stay until Clear is called, and would be delivered again without
 * it.
 */
#include "engine/physics/ParticleCollisions.h"

#include <algorithm>

#include "engine/physics/ComponentCalls.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

RaycastHit2D ParticleCollisionReport::Sweep(PhysicsWorld2D& physics, Vector3 from, Vector3 to, Vector3 velocity,
                                            LayerMask mask) {
  RaycastHit2D hit = physics.Linecast(from, to, mask);
  if (!hit) return hit;
  float length = Vector2::Distance(from, to);
  // The cast is flat, so the depth follows from the hit's share of the xy length; a path of no
  // length keeps from.z.
  float t = length > 0 ? hit.distance / length : 0;
  events_.push_back({{hit.point.x, hit.point.y, from.z + (to.z - from.z) * t}, hit.normal, velocity, hit.collider});
  return hit;
}

void ParticleCollisionReport::Deliver(GameObject& system) {
  // Objects are gathered before any listener runs, so the calling loop no longer reads events_.
  std::vector<Ref<GameObject>> hitObjects;
  for (const ParticleCollisionEvent& e : events_) {
    Collider2D* collider = e.collider.get();
    if (!collider) continue;
    Ref<GameObject> object(&collider->gameObject());
    if (std::find(hitObjects.begin(), hitObjects.end(), object) == hitObjects.end()) hitObjects.push_back(object);
  }
  Ref<GameObject> self(&system);
  for (const Ref<GameObject>& ref : hitObjects) {
    if (!self) return;
    if (GameObject* other = ref.get()) CallComponents(system, [&](Component& c) { c.OnParticleCollision(*other); });
    // The Ref is read again because the listener called just before may have destroyed the object.
    if (GameObject* other = ref.get()) CallComponents(*other, [&](Component& c) { c.OnParticleCollision(system); });
  }
}

int ParticleCollisionReport::GetCollisionEvents(const GameObject& other,
                                                std::vector<ParticleCollisionEvent>& out) const {
  out.clear();
  for (const ParticleCollisionEvent& e : events_)
    if (Collider2D* c = e.collider.get(); c && &c->gameObject() == &other) out.push_back(e);
  return static_cast<int>(out.size());
}

}  // namespace engine
