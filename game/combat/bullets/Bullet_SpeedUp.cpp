/*
 * Raises rootBltSpd after the base update while the bullet flies: with delta 2, half a second adds
 * 1, until maxSpeed caps it.
 */
#include "game/combat/bullets/Bullet_SpeedUp.h"

#include "engine/core/World.h"
#include "game/combat/bullets/SpeedRamp.h"

void Bullet_SpeedUp::Update() {
  Bullet_Linearly::Update();
  if (actived && !stop) rootBltSpd = RampSpeed(rootBltSpd, maxSpeed, delta, engine::Time::deltaTime());
}
