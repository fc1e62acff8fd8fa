/*
 * Grows the ring each frame and, one frame after arrival, calls endedEvent before pooling it.
 */
#include "game/combat/area/Circle_Scaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Circle_Scaler::LateUpdate() {
  if (scaleValue != endScale) {
    GrowBy(speedScale * engine::Time::deltaTime());
    return;
  }
  if (endedEvent) endedEvent(gameObject());
  ReturnToPool();
}
