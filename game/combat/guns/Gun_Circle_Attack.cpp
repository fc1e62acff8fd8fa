/*
 * Spaces the bullets by ring steps: number 10 gives 36 degrees, so countOfBlts 3 fires at
 * startAngle + 108.
 */
#include "game/combat/guns/Gun_Circle_Attack.h"

void Gun_Circle_Attack::Awake() { stepAngle = number > 0 ? static_cast<float>(360 / number) : 0; }

void Gun_Circle_Attack::Shoot(engine::Transform* barrel) {
  if (!barrel) return;
  Fire(bltId, *barrel, startAngle + stepAngle * static_cast<float>(countOfBlts), DefaultTarget());
}
