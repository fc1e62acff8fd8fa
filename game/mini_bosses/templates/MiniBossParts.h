#pragma once
// The building steps the mini-boss templates share: a turn of gun parts, each an enemy of its
// own with a Sync gun, sprite "Boss_MiniNN_Gun", the hidden side guns of a turn, and guns that
// fire by themselves while active.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/enemies/templates/EnemyParts.h"

class Gun_Attack;

inline constexpr int kMiniBossGunOrder = 11;
inline constexpr float kMiniBossTurnHealth = 60000;  // shared by the parts of a turn

struct GunTurnOptions {
  // Out from the start with its hit box (on its first child) off until the turn opens;
  // otherwise inactive until the director activates it, its hit box on its root.
  bool activeAtFirst = true;
};

std::vector<engine::Ref<engine::GameObject>> AddGunTurn(engine::GameObject& body, int number, int turn,
                                                        std::initializer_list<engine::Vector3> places,
                                                        GunTurnOptions options);

// The two hidden side guns "SideGun_L" and "SideGun_R" at (-1.7, y) and (1.7, y) of `body`,
// sprite "Boss_MiniNN_Gun", shown by the director for its turn.
std::vector<engine::Ref<engine::GameObject>> AddSideGuns(engine::GameObject& body, engine::GameObject& root, int number,
                                                         float y);

// A gun `name` under `mount` at `at` that fires by itself while active (a magazine a second from
// its barrels, fanned around `gun.spread` degrees apart around straight down), combat's boss
// bullets on the ship's hit boxes.
Gun_Attack& AddAutoGun(engine::GameObject& mount, engine::GameObject& enemyRoot, const std::string& name,
                       engine::Vector3 at, const GunSpec& gun);
