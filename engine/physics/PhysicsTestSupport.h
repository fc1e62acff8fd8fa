/*
 * Builds small scenes for the physics tests and records what their objects are told. Placed makes
 * an object, AddBox and AddCircle put a collider on it, and ContactLog appends each notice to a
 * list the test owns. Several ContactLogs can share one list, which then shows the order of
 * notices across objects.
 */
#pragma once
// Test helpers: objects with colliders in one call, and a component that logs the contact
// notices it hears as "<self>:<Notice> <other>".
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine::testing {

using NoticeLog = std::vector<std::string>;

class ContactLog : public Component {
 public:
  explicit ContactLog(NoticeLog& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter", c.collider()); }
  void OnCollisionStay2D(Collision2D& c) override { Note("CollisionStay", c.collider()); }
  void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit", c.collider()); }
  // This notice brings an object instead of a collider, so it builds its line without Note.
  void OnParticleCollision(GameObject& other) override { log_.push_back(name() + ":Particle " + other.name()); }

 private:
  // On an object "mover" touched by "target", a trigger notice becomes "mover:TriggerEnter
  // target"; tests compare these strings exactly.
  void Note(const char* notice, Collider2D& other) { log_.push_back(name() + ":" + notice + " " + other.name()); }
  // Held by reference, so the list must outlive the component.
  NoticeLog& log_;
};

inline GameObject& Placed(const std::string& name, Vector2 at, float angle = 0, int layer = 0) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  // A turn in the 2D plane is a rotation about z.
  go.transform().SetEulerAngles({0, 0, angle});
  go.SetLayer(layer);
  return go;
}

inline BoxCollider2D& AddBox(GameObject& go, Vector2 size, bool trigger = false) {
  auto& box = go.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

// The collider is added with its defaults first, then given its radius and trigger flag; the
// returned reference allows further changes.
inline CircleCollider2D& AddCircle(GameObject& go, float radius, bool trigger = false) {
  auto& circle = go.AddComponent<CircleCollider2D>();
  circle.SetRadius(radius);
  circle.SetIsTrigger(trigger);
  return circle;
}

}  // namespace engine::testing
