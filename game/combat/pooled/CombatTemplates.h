#pragma once
// The object templates of every pooled bullet and effect that combat fires or shows by pool
// id, built from the rows of PooledBullets and PooledEffects:
//   "PoolingObjects/Bullets/<sprite>_<id>"   one per bullet id
//   "PoolingObjects/Effects/<name>_<id>"     one per effect id
// Call once before the first pool manager of the run wakes.
#include <functional>
#include <string>

#include "game/combat/pooled/PooledBullets.h"
#include "game/combat/pooled/PooledEffects.h"

namespace engine {
class GameObject;
}

void RegisterCombatTemplates();
// Parts a later room adds to the template of bullet `id` after the parts of its row (the ship
// weapons' lightning balls on their shells); a second call for the same id replaces the first.
// Call before the first pool manager of the run wakes.
void SetPooledBulletParts(int id, std::function<void(engine::GameObject&)> parts);

std::string BulletTemplatePath(const PooledBullet& row, int id);
std::string EffectTemplatePath(const PooledEffect& effect);
