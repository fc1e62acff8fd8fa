#pragma once
// The pooled enemy templates, one per id of EnemyKinds() and of the bosses:
//
//   "PoolingObjects/Enemies/Enemy_<id>"
//
// plus the effects the enemies show by pool id (burn, stun, rocket marker, boss warning and
// explosions) and the background meteorites 92000..92009. The Game scene registers them before the run's first pool
// manager wakes.
#include <string>

std::string EnemyTemplatePath(int id);
void RegisterEnemyTemplates();
