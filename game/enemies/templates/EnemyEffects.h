#pragma once
// The effects the enemies and bosses show by pool id: burning 90002, the boss warning 90005,
// the boss rocket's target marker 90007 and rocket 90008, the rocket enemies' marker 90011,
// the stun 90034, the boss death explosion 91006 and the boss rocket's blast 91007. Each goes
// back to the pool by itself after its lifetime, but the marker and the rocket, which the
// strike keeps.
#include <span>

#include "game/combat/pooled/PooledEffects.h"

std::span<const PooledEffect> EnemyEffects();
void RegisterEnemyEffects();
