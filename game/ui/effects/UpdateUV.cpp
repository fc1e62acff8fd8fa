/*
 * Past 1 the counter restarts at exactly 0, dropping the excess, before the offset is written.
 */
#include "game/ui/effects/UpdateUV.h"

#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

void UpdateUV::FixedUpdate() {
  animateUVTime += engine::Time::timeScale() * 0.02f;
  if (animateUVTime > 1) animateUVTime = 0;
  trailRenderer->material().SetMainTextureOffset({animateUVTime * UVTime, 0});
}
