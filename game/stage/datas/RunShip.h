#pragma once
// The ship in play, as the run data reaches it: the run data's ship root, its hit interfaces,
// its in-stage state and its active weapon. Each lookup is nullptr when there is no such thing.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"

class Player_Attack;
class Player_Ingame;

namespace Astrapod::Gameplay::RunShip {

engine::GameObject* Root();
IHealth* Health();
// The ship exists and lives.
bool Lives();
Player_Ingame* State();
// The weapon of the ship now shown under `root` (the run's ship root by default).
Player_Attack* Weapon(const engine::Transform* root);
Player_Attack* Weapon();
// The active ship's power level; 0 without a ship.
int Level();

// One super power-up on the ship under `root`: its weapon powers up and OnPlayerSupperUp
// carries the ship's position and the power-up's length.
void SuperPowerUp(const engine::Transform& root);
// `count` super power-ups, 0.5 s of game time apart.
engine::Routine SuperPowerUps(engine::Ref<engine::Transform> root, int count);

}  // namespace Astrapod::Gameplay::RunShip
