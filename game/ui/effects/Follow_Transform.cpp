/*
 * Copies one local position into another, so the two objects line up as meant only if their
 * parents share the same space.
 */
#include "game/ui/effects/Follow_Transform.h"

#include "engine/core/Transform.h"

void Follow_Transform::Update() {
  const engine::Vector3 followed = target->localPosition();
  position = {followed.x, ratio * followed.y, followed.z};
  transform().SetLocalPosition(position);
}
