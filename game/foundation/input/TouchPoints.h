#pragma once
// What the input components share: the camera list they test through, screen points in
// world space, the UI hit test and the control on a hit object.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/Camera.h"
#include "game/foundation/input/IButton.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Qel::Gestures {

using CameraList = std::vector<engine::Ref<engine::Camera>>;

// The screen point at depth 0 through the camera.
engine::Vector3 WorldPoint(const engine::Camera& camera, engine::Vector2 screen);
// The UI collider under the screen point through the camera, or nullptr.
engine::Collider2D* HitTest(const engine::Camera& camera, engine::Vector2 screen, engine::LayerMask mask);
engine::GameObject* ObjectOf(const engine::Collider2D* collider);
// The control on the object, or nullptr (also for no object).
IButton* ControlOf(engine::GameObject* object);

}  // namespace Qel::Gestures
