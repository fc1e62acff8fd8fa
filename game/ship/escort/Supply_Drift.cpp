/*
 * Moves the active crate down a little each frame and takes it out of play below kExitY; placing
 * the crate is also what activates it.
 */
#include "game/ship/escort/Supply_Drift.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"

void Supply_Drift::SetPosition(float x, float y, float z) {
  // The position is set before activation, so whatever runs on enabling already sees the right
  // place.
  transform().SetPosition({x, y, z});
  gameObject().SetActive(true);
}

void Supply_Drift::SetPositionAndAngle(float x, float y, float z, float degrees) {
  SetAngle(degrees);
  SetPosition(x, y, z);
}

void Supply_Drift::Update() {
  engine::Vector3 at = transform().position();
  at.y -= speed * engine::Time::deltaTime();
  transform().SetPosition(at);
  if (at.y >= kExitY) return;
  PoolingManager::PoolObject(&gameObject());
  EventDispatcherExtension::PostEvent(*this, EventID::OnPoolEnemy, &gameObject());
}
