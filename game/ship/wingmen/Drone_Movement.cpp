/*
 * Eases the drone towards `target` in x and y while keeping its own z.
 */
#include "game/ship/wingmen/Drone_Movement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Drone_Movement::OnEnable() {
  pos = transform().position();
  transform().SetPosition({0, -15, pos.z});
}

void Drone_Movement::Update() {
  if (!target) return;
  pos = transform().position();
  const engine::Vector3 to = target->position();
  // At speed 3 a frame of 0.5 seconds would give 1.5; the cap stops it at the target.
  const float share = std::min(1.f, speed * static_cast<float>(engine::Time::deltaTime()));
  transform().SetPosition(engine::Vector3::Lerp(pos, {to.x, to.y, pos.z}, share));
}
