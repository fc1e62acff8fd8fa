/*
 * Tests the sum before storing it, so the stored counter does not pass 1.
 */
#include "game/ui/effects/UpdateUVLine.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

void UpdateUVLine::Update() {
  const float next = animateUVTime + engine::Time::deltaTime();
  animateUVTime = next > 1 ? 0 : next;
  lineRenderer->material().SetMainTextureOffset({initialBeamOffset + animateUVTime * UVTime, 0});
}
