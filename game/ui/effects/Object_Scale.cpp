/*
 * Reads the world x but writes the local scale, so a parent's scale still applies on top.
 */
#include "game/ui/effects/Object_Scale.h"

#include <cmath>

#include "engine/core/Transform.h"

void Object_Scale::Update() {
  const float s = engine::Mathf::Clamp01(std::fabs(transform().position().x) * amount);
  transform().SetLocalScale({1 - s, 1 - s, 1});
}
