/*
 * Builds a path at the component's x and y and later shifts it by the change from center, which is
 * then updated so that no movement is applied twice.
 */
#include "game/foundation/paths/PathCreator.h"

#include "engine/core/Transform.h"

namespace {

engine::Vector2 PlanePosition(const engine::Component& component) {
  const engine::Vector3 position = component.transform().position();
  return {position.x, position.y};
}

}  // namespace

void PathCreator::CreatePath() {
  center = PlanePosition(*this);
  path = Qel::Paths::Path(center);
}

void PathCreator::UpdatePoints() {
  const engine::Vector2 now = PlanePosition(*this);
  path.UpdatePoints(now - center);
  center = now;
}
