#pragma once
// The building steps the mini-boss templates share: a turn of gun parts, each an enemy of its
// own with a Sync gun, sprite "Boss_MiniNN_Gun".
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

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
