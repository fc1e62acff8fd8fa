/*
 * Moves first and counts the time after, so the frame that reaches the lifetime still flies its
 * step before pooling.
 */
#include "game/bosses_late/boss12/CircleAttackFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"

void CircleAttackFlight::Update() {
  const float step = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + transform().right() * (speed * step));
  flown_ += step;
  if (flown_ >= lifetime) PoolingManager::PoolObject(&gameObject());
}
