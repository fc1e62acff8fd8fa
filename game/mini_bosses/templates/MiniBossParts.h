#pragma once
// The building steps the mini-boss templates share: a turn of gun parts, each an enemy of its
// own with a Sync gun, sprite "Boss_MiniNN_Gun", and the hidden side guns of a turn.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/paths/SampledPath.h"

namespace engine {
class Collider2D;
}
class Enemy_LookAtPlayer;
class Enemy_Movement;
class PathMiniBossDirector;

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

// A loop over the upper field, `halfWidth` to each side of `centreX` and `halfHeight` around
// `centreY`, starting at its left end.
SampledPath UpperLoop(float halfWidth = 4, float centreY = 5, float halfHeight = 2, float centreX = 0);

// A hit-point part `name` of `health` on `root`, its hit box on itself, inactive until the
// director brings it out.
engine::Ref<engine::GameObject> AddHealthPart(engine::GameObject& root, const std::string& name, float health,
                                              float hitBox);

// A body hit box of `size` on `body` that hurts `part`, off until the director switches it on.
std::vector<engine::Ref<engine::Collider2D>> AddBodyHitBoxFor(engine::GameObject& body, engine::Vector2 size,
                                                             engine::GameObject& part);

// The body's aim and the root's movement of a mini-boss that slides onto a loop by itself and
// follows it.
struct PathMover {
  Enemy_LookAtPlayer& aim;
  Enemy_Movement& movement;
};
PathMover AddPathMover(engine::GameObject& root, engine::GameObject& body);

// A path mini-boss's root for `director` (already added): the body "Boss_MiniNN_Body" with its
// animator "Anim/MiniBosses/MBNN/MBNN" and its aim, the movement looping `director.path` (the
// upper loop unless the caller sets another), and the part "Health" (60000 hit points, its hit
// box on itself) out from the entry. The caller adds the bridge, its weapons and last the hub.
engine::GameObject& AddPathMiniBoss(engine::GameObject& root, PathMiniBossDirector& director, int number,
                                    engine::Vector2 bodySize);
