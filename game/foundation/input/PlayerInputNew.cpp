/*
 * Steers by the interface pointer instead of by touches. Pointer calls open and close a press
 * through `touching_`, and Update posts a move for each frame in between. Down and up positions
 * are projected onto the plane of the rectangle under the pointer, while moves go through
 * WorldPoint with z set to 0.
 */
#include "game/foundation/input/PlayerInputNew.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/TouchPoints.h"

namespace Qel::Gestures {
namespace {

// Where the camera's ray through the screen point meets the plane of the rectangle's object;
// nullopt when the ray runs along the plane.
std::optional<engine::Vector3> OnPlane(const engine::Camera& camera, engine::Vector2 screen,
                                       const engine::RectTransform& plane) {
  const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
  const engine::Vector3 normal = plane.transform().forward();
  const float along = engine::Vector3::Dot(ray.direction, normal);
  if (std::abs(along) < 1e-6f) return std::nullopt;
  // Distance along the ray to the plane: from a camera at z = -10 looking along +z at a plane at z
  // = 0, it is 10 / 1 = 10. The check above keeps this division away from zero.
  const float distance = engine::Vector3::Dot(plane.transform().position() - ray.origin, normal) / along;
  return ray.GetPoint(distance);
}

}  // namespace

void PlayerInputNew::Update() {
  if (!touching_ || !cam) return;
  const engine::Vector3 world = WorldPoint(*cam, engine::Input::mousePosition());
  PostTouch(EventID::OnTouchMove, {world.x, world.y, 0});
}

void PlayerInputNew::OnPointerDown(const engine::PointerEventData& data) {
  if (touching_) return;
  touching_ = true;
  SetDraggedPosition(data, PointerState::Down);
}

void PlayerInputNew::Release(const engine::PointerEventData& data) {
  // Both pointer up and pointer exit end here, so whichever comes second finds the press closed
  // and posts nothing.
  if (!touching_) return;
  touching_ = false;
  SetDraggedPosition(data, PointerState::Up);
}

void PlayerInputNew::SetDraggedPosition(const engine::PointerEventData& data, PointerState state) {
  if (dragOnSurfaces && data.pointerEnter)
    if (auto* rect = data.pointerEnter->GetComponent<engine::RectTransform>()) m_DraggingPlane = rect;
  engine::RectTransform* plane = m_DraggingPlane.get();
  if (!plane || !cam) return;
  const std::optional<engine::Vector3> world = OnPlane(*cam, data.position, *plane);
  if (!world) return;
  switch (state) {
    case PointerState::Down: PostTouch(EventID::OnTouchDown, *world); break;
    case PointerState::Up: PostTouch(EventID::OnTouchUp, *world); break;
  }
}

void PlayerInputNew::PostTouch(EventKey<engine::Vector3> eventId, engine::Vector3 worldPosition) {
  // The press state has changed by now, so a press made by a finger is tracked but silent.
  if (engine::Input::touchCount() != 0) return;  // fingers are the touch steering's
  EventDispatcherExtension::PostEvent(*this, eventId, worldPosition);
}

}  // namespace Qel::Gestures
