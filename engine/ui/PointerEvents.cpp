#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

bool Holds(const RectTransform& rect, Vector2 point) {
  const auto width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  const Vector2 low = rect.anchorMin(), high = rect.anchorMax();
  return point.x >= low.x * width && point.x <= high.x * width && point.y >= low.y * height &&
         point.y <= high.y * height;
}

GameObject* ObjectUnder(World& world, Vector2 point) {
  GameObject* under = nullptr;
  for (RectTransform* rect : world.FindObjectsOfType<RectTransform>())
    if (Holds(*rect, point)) under = &rect->gameObject();
  return under;
}

// The nearest object, from `object` up to its root, with pointer handlers; nullptr if none.
GameObject* HandlerObject(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject().GetComponent<PointerHandler>()) return &t->gameObject();
  return nullptr;
}

using Callback = void (PointerHandler::*)(const PointerEventData&);

// Calls `call` on every enabled pointer handler of the object's handler object.
void Send(GameObject* object, const PointerEventData& data, Callback call) {
  GameObject* target = HandlerObject(object);
  if (!target) return;
  for (PointerHandler* handler : target->GetComponents<PointerHandler>())
    if (dynamic_cast<const Component&>(*handler).isActiveAndEnabled()) (handler->*call)(data);
}

}  // namespace

PointerEvents& PointerEvents::Of(World& world) {
  if (auto* events = world.services().Find<PointerEvents>()) return *events;
  return world.services().Set(std::make_unique<PointerEvents>());
}

void PointerEvents::Dispatch(World& world) {
  const InputState& input = InputState::Of(world);
  const Vector3 mouse = input.mousePosition();
  const Vector2 position(mouse.x, mouse.y);
  GameObject* under = ObjectUnder(world, position);

  if (under != hovered_.get()) {
    if (GameObject* left = hovered_.get()) Send(left, {position, left}, &PointerHandler::OnPointerExit);
    hovered_ = under;
    if (under) Send(under, {position, under}, &PointerHandler::OnPointerEnter);
  }
  const PointerEventData data{position, under};
  if (input.GetMouseButtonDown(0)) {
    pressed_ = HandlerObject(under);
    Send(under, data, &PointerHandler::OnPointerDown);
  }
  if (input.GetMouseButtonUp(0)) {
    if (GameObject* pressed = pressed_.get()) Send(pressed, data, &PointerHandler::OnPointerUp);
    pressed_ = nullptr;
  }
}

}  // namespace engine
