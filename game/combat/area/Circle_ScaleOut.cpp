/*
 * Grows a ring at a speed that is cut per frame, not per second, so its pace depends on the frame
 * rate.
 */
#include "game/combat/area/Circle_ScaleOut.h"

#include "engine/core/World.h"

void Circle_ScaleOut::OnEnable() {
  DamageRing::OnEnable();
  speed = speedScale;
}

void Circle_ScaleOut::LateUpdate() {
  if (scaleValue == endScale) {
    ReturnToPool();
    return;
  }
  GrowBy(speed * engine::Time::deltaTime());
  if (speed > 15) speed -= 0.6f;
  else if (speed > 10) speed -= 0.2f;
}
