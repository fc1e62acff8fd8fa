#pragma once
// What the stage components reach of the active ship under a ship root.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Player_Attack;
class Player_Ingame;

// The weapon and the per-ship component of the active ship under `root`, or nullptr.
Player_Attack* ActiveWeapon(const engine::Transform& root);
Player_Ingame* ActiveShip(const engine::Transform& root);

// `count` super power-ups on the active ship, 0.5 s of game time apart, each posted as
// OnPlayerSupperUp with the ship's position and the power-up's length.
engine::Routine SuperPowerUps(engine::Ref<engine::Transform> root, int count);
