#pragma once
// The object templates of every pooled bullet and effect that combat fires or shows by pool
// id, built from the rows of PooledBullets and PooledEffects:
//   "PoolingObjects/Bullets/<sprite>_<id>"   one per bullet id
//   "PoolingObjects/Effects/<name>_<id>"     one per effect id
// Call once before the first pool manager of the run wakes.
#include <string>

#include "game/combat/pooled/PooledBullets.h"
#include "game/combat/pooled/PooledEffects.h"

void RegisterCombatTemplates();

std::string BulletTemplatePath(const PooledBullet& row, int id);
std::string EffectTemplatePath(const PooledEffect& effect);
