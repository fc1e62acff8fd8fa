#pragma once
// The building steps the mini-boss templates share: a turn of gun parts, each an enemy of its
// own with a Sync gun, sprite "Boss_MiniNN_Gun", the hidden side guns of a turn, and guns that
// fire by themselves while active, a big gun fired shot by shot, a core part, and the loops the
// path mini-bosses follow.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class Enemy_LookAtPlayer;
class Enemy_Movement;
class Gun_Attack;
namespace engine {
class Collider2D;
}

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

// A gun `name` under `mount` at `at` fired only shot by shot (ShootOnBarrel) from its first
// child, which points down.
Gun_Attack& AddBigGun(engine::GameObject& mount, engine::GameObject& enemyRoot, const std::string& name,
                      engine::Vector3 at, const GunSpec& gun);

engine::GameObject& AddPathBody(engine::GameObject& root, MiniBossPathDirector& director, int number,
                                engine::Vector2 size, float speed, engine::Vector3 core);

struct PathRig {
  Enemy_Movement& movement;  // loops its path at the given speed once the director sets it
  Enemy_LookAtPlayer& aim;   // turns the body
};
// The movement and aim of a path mini-boss: the root moves only as its director says.
PathRig AddPathRig(engine::GameObject& root, engine::GameObject& body, float speed);

// The frame of path mini-boss `number` on `root`, its director added first: the body sprite
// "Boss_MiniNN_Body" with the animator "Anim/MiniBosses/MBNN/MBNN" and the bridge `Bridge`,
// its aim and movement (`speed` along the path), and its core part of `health` at `core`.
// Gives the body.
template <class Bridge>
engine::GameObject& AddPathFrame(engine::GameObject& root, MiniBossPathDirector& director, int number,
                                 engine::Vector2 size, float speed, engine::Vector3 core) {
  engine::GameObject& body = AddPathBody(root, director, number, size, speed, core);
  director.animEvents = body.AddComponent<Bridge>();
  return body;
}

// `count` guns firing by themselves while active, "<name>0", ... at `places` on `body`, built
// inactive.
std::vector<engine::Ref<engine::GameObject>> AddGunBank(engine::GameObject& body, engine::GameObject& root,
                                                        const std::string& name,
                                                        std::initializer_list<engine::Vector3> places,
                                                        const GunSpec& gun);

// The one hit-point part of a path mini-boss: a core enemy "Core" of `health` hit points on
// `body`, sprite "Boss_MiniNN_Core", its hit box on itself, inactive until the entry.
engine::Ref<engine::GameObject> AddCorePart(engine::GameObject& body, int number, float health, engine::Vector3 at,
                                            float size);

// Makes the boss root its own hit-point part of `health` hit points, whose hit boxes point at
// it; its plain destruction component ends it with a shake.
void MakeOwnHealth(engine::GameObject& root, float health);
// The same with a round hit box of `radius` on the root, off until the director opens it, and
// the big blast 91006 at the end. Gives the hit box.
engine::Collider2D& MakeOwnHitPointPart(engine::GameObject& root, float health, float radius);

// A loop over the upper field, `halfWidth` to each side of `centreX` and `halfHeight` above and
// below `centreY`, starting at its left end.
SampledPath UpperLoop(float halfWidth, float halfHeight, float centreY, float centreX = 0);

// A body hit box of `size` on `body` that hurts `part`, off until the director switches it on.
std::vector<engine::Ref<engine::Collider2D>> AddBodyHitBoxFor(engine::GameObject& body, engine::Vector2 size,
                                                              engine::GameObject& part);
