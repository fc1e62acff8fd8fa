#pragma once
// A finger that went down on a control: the control's object and the camera it was found
// through. The finger table's key is the finger id.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Qel::Gestures {

struct Finger {
  Finger(engine::GameObject* object, engine::Camera* camera) : fingerObject(object), cameraLookAt(camera) {}

  engine::Ref<engine::GameObject> fingerObject;
  engine::Ref<engine::Camera> cameraLookAt;
};

}  // namespace Qel::Gestures
