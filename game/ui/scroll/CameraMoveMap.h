#pragma once
// Drags a scene's view around a larger picture with one finger: the component moves its own
// object (the camera or its rig) so that the world point under the finger stays under it,
// keeps the camera's view inside `boxMax`, glides on after release (each frame's step the
// previous one divided by 1 + friction) and eases back inside `boxMin` when a glide carries
// the view out of it. Either axis can be locked at the start position. Glides end once the
// rest of their motion could not be seen.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine

class CameraMoveMap : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraView;
  engine::Ref<engine::BoxCollider2D> boxMax;  // the view never leaves it
  engine::Ref<engine::BoxCollider2D> boxMin;  // a glide that leaves it eases back
  bool vertical = true;
  bool horizontal = true;
  engine::Vector3 startPosition;    // a locked axis stays here
  engine::Vector3 pushPosition;     // the grab point in world units
  bool scrollScreen = false;        // a one-finger drag is in progress
  std::function<bool()> condition;  // while it returns false the component does nothing
  engine::Vector3 screenPosition;
  engine::Vector3 screenPositionOld;
  engine::Vector3 direction;  // the latest drag frame's movement: the release force
  float speedAmplitude = 1;   // ease-back factor per frame, times the time scale
  engine::RoutineHandle setSmoothPositionControl;
  float friction = 0.05f;
  engine::RoutineHandle moveAddControl;

  // The position moved so that the camera's view lies inside the box (when the box is
  // smaller than the view, its bottom or left edge decides), locked axes at the start.
  engine::Vector3 GetPositionCameraInBound(engine::Vector3 position, const engine::Camera& camera,
                                           const engine::BoxCollider2D& box) const;

  void Start() override;
  void Update() override;

 private:
  void StopGlides();
  engine::Routine MoveAdd(engine::Vector3 force);
  engine::Routine SetSmoothPosition(engine::Vector3 target);
};
