#pragma once
// What a shooter that scatters fragments is set up with: the fragment bullet, its damage,
// speed and lifetime, the layers it hurts and the effect shown when one ends.
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

struct FragmentShot {
  Damager bltDamager{0};
  int idFragment = 80079;
  float bltDamage = 200;
  float bltChildSpeed = 2;
  float bltChildLifetime = 5;
  engine::LayerMask targetLayer = 0;
  int idFxDestroy = -1;  // -1: no effect
};
