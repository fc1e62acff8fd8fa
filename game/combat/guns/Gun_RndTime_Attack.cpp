/*
 * Draws timeToStart anew after the base class's OnEnable, so the random value, by default up to 1
 * second ahead, is the one that stands.
 */
#include "game/combat/guns/Gun_RndTime_Attack.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

void Gun_RndTime_Attack::OnEnable() {
  Gun_Attack::OnEnable();
  timeToStart = engine::Time::time() + engine::Random::Global().Range(timeRndMin, timeRndMax);
}

void Gun_RndTime_Attack::Shoot(engine::Transform* barrel) {
  if (barrel) FireSpread(bltId, *barrel, leftAngle, rightAngle);
}
