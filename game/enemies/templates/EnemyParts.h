#pragma once
// The building steps every enemy template shares: the hub with its health, movement, looks,
// destruction and status components on one object, its hit box, its body sprite and health
// bar, and an animation-timed gun. Common enemies, the bosses' gun parts and the mini-bosses'
// guns are all built from them.
//
//   EnemyCore core = AddEnemyCore(root, {.health = 2400, .hitBox = 1, ...});
//   AddSyncGun(core.body, {.barrels = 1, .damage = 300});
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Enemy_Destroy;
class Enemy_Movement;
class FlameParticles;
class Gun_Attack;
enum class GunType : int;
namespace engine {
class ParticleSystem;
}

struct EnemyBody {
  const char* sprite;
  float size = 1;
  float hitBox = 1;
  float health = 1000;  // the template's health (the table's value wins where it has one)
  std::vector<float> speeds{3};
  int order = 10;  // sorting order of the body
  int explosion = 91001;
  bool delayedEnd = false;  // its death plays out first (an Enemy_DestroyDelayed)
  // The hit box on the "Body" child (the first child) instead of the root, left as the
  // template sets it: a director switches it on when the part's turn comes.
  bool hitBoxOnBody = false;
};

struct EnemyCore {
  engine::GameObject& root;
  engine::GameObject& body;  // the turned part: the sprite, and the guns of a flyer
  Enemy_Movement& movement;
};

// Puts the enemy components on `root` (tag "Enemy", the enemies' hit-box layer).
EnemyCore AddEnemyCore(engine::GameObject& root, const EnemyBody& look);

struct BossRoot {
  engine::GameObject& body;  // the sprite; its hit boxes are the caller's
  Enemy_Destroy& destroy;
};

// A boss's root: pool id, tag "Boss", the boss depth, a child "Body" with its sprite, and the
// hub's siblings for a root that cannot be hurt and drifts in to hold at the top of the field.
// The caller adds its entrance or director, then the hub.
BossRoot AddBossRoot(engine::GameObject& root, int id, const std::string& sprite, engine::Vector2 size);

struct GunSpec {
  int barrels = 1;  // fanned `spread` degrees apart around straight down
  float spread = 20;
  float damage = 300;  // nominal damage of a bullet
  int bullet = 80020;
  float speed = 6;
  float firstDelay = 1.5f;
};

struct GunPart {
  engine::Vector3 at;
  float health;
  int barrels;
  float damage;
};

// One gun enemy under `owner` (a boss's turn, the mothership): an ordinary enemy with its own
// hub and health whose mount follows the ship; built switched off, for its turn to come out.
engine::Ref<engine::GameObject> AddGunPart(engine::GameObject& owner, const std::string& name, const GunPart& part);

// A flame thrower under `owner`, `x` to the side, throwing down at the ship's hit boxes; built
// stopped. Its reporter joins `flames`.
engine::Ref<engine::ParticleSystem> AddFlame(engine::GameObject& owner, const std::string& name, float x,
                                             std::vector<engine::Ref<FlameParticles>>& flames);

// A Sync gun on a child "Gun" of `mount`, released by its own animator's clip events
// ("Anim/Enemies/Gunner": a round start plays "Attack", whose Shoot event fires).
Gun_Attack& AddSyncGun(engine::GameObject& mount, engine::GameObject& enemyRoot, const GunSpec& gun);
// A gun of `type` on `gunObject` (its barrels on a child "Barrels", fanned as `gun` says) that
// fires at the ship's hit boxes.
Gun_Attack& AddGunOn(engine::GameObject& gunObject, engine::GameObject& enemyRoot, const GunSpec& gun, GunType type);

// A laser gun of a boss body: an inactive child `name` at `at` holding a beam straight down
// on the ship's hit boxes, `beamSize` wide; the boss's clips switch it on and off.
engine::Ref<engine::GameObject> AddLaserGun(engine::GameObject& body, const std::string& name, engine::Vector3 at,
                                            float beamSize);
