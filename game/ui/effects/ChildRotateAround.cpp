/*
 * Scales each frame's turn by deltaTime, so the speed does not depend on the frame rate.
 */
#include "game/ui/effects/ChildRotateAround.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void ChildRotateAround::Update() {
  if (rotate) child->RotateAround(root->position(), {0, 0, -1}, speed * engine::Time::deltaTime());
}
