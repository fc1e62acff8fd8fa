/*
 * Small adapters from 2D screen points to colliders and controls: a point is widened to depth 0
 * for the camera calls, and null passes through, so a missed HitTest can go into ObjectOf and on
 * into ControlOf unchecked.
 */
#include "game/foundation/input/TouchPoints.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/helpers/MyPhysics2D.h"

namespace Qel::Gestures {

engine::Vector3 WorldPoint(const engine::Camera& camera, engine::Vector2 screen) {
  return camera.ScreenToWorldPoint({screen.x, screen.y, 0});
}

engine::Collider2D* HitTest(const engine::Camera& camera, engine::Vector2 screen, engine::LayerMask mask) {
  return MyPhysics2D::GetCol2D(camera, {screen.x, screen.y, 0}, mask);
}

engine::GameObject* ObjectOf(const engine::Collider2D* collider) {
  return collider ? &collider->gameObject() : nullptr;
}

IButton* ControlOf(engine::GameObject* object) { return object ? object->GetComponent<IButton>() : nullptr; }

}  // namespace Qel::Gestures
