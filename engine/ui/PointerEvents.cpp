#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderWorld.h"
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

// Where a component comes in a walk of the hierarchy: its object's path from the root (the
// root's place among all roots, then each child's among its siblings; an object comes before
// its children), then its place among the object's components.
using HierarchyPlace = std::pair<std::vector<int>, std::ptrdiff_t>;

HierarchyPlace PlaceOf(const Component& component, const std::vector<GameObject*>& roots) {
  HierarchyPlace place;
  const Transform* t = &component.transform();
  for (; t->parent(); t = t->parent()) place.first.push_back(t->GetSiblingIndex());
  place.first.push_back(static_cast<int>(std::ranges::find(roots, &t->gameObject()) - roots.begin()));
  std::ranges::reverse(place.first);
  const auto& components = component.gameObject().components();
  place.second =
      std::ranges::find_if(components, [&](const auto& c) { return c.get() == &component; }) - components.begin();
  return place;
}

// The last rectangle in hierarchy order that holds the point. Only the listed rectangles are
// looked at, and only the few that hold it are placed in the hierarchy.
GameObject* ObjectUnder(World& world, Vector2 point) {
  std::vector<RectTransform*> holding;
  for (RectTransform* rect : RenderWorld::Of(world).rects())
    if (Holds(*rect, point)) holding.push_back(rect);
  if (holding.empty()) return nullptr;
  if (holding.size() == 1) return &holding.front()->gameObject();
  const std::vector<GameObject*> roots = world.AllRoots();
  return &std::ranges::max(holding, {}, [&](RectTransform* rect) { return PlaceOf(*rect, roots); })->gameObject();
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
