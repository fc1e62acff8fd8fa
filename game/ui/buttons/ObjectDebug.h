#pragma once
// Point tests of world-space controls: what lies under a point on one side of its depth,
// and which camera sees a point.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
class Camera;
}

class ObjectDebug : public engine::Component {
 public:
  enum class Side { above = 0, below = 1 };

  // Of the colliders overlapping (position.x, position.y), in the physics' order, the first
  // whose object has a T lying on `side` of position.z: above when its z is less, below
  // when position.z is at most its z. nullptr when none qualifies.
  template <class T>
  static T* GetTypeOnPosition2D(engine::Vector3 position, Side side) {
    for (engine::Collider2D* collider : engine::PhysicsWorld2D::Current().OverlapPointAll({position.x, position.y})) {
      T* found = collider->gameObject().GetComponent<T>();
      if (found && OnSide(found->transform().position().z, position.z, side)) return found;
    }
    return nullptr;
  }

  // The first enabled camera, in drawing order, that sees the point; nullptr when none.
  static engine::Camera* FindCameras(engine::Vector3 position);
  // Strictly inside the camera's view rectangle and between the camera and its far plane.
  static bool IsLookAtByCamera(const engine::Camera& cameraView, engine::Vector3 position);

 private:
  static bool OnSide(float z, float depth, Side side) { return side == Side::above ? z < depth : depth <= z; }
};
