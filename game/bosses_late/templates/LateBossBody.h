#pragma once
// The building steps every late boss template shares: the root enemy (hub, unkillable data,
// drift to its hold, destruction, the animator and the bridge on the root), the body with its
// placeholder sprite and hit boxes, the hit-point parts as child enemies, and muzzles.
//
//   LateBoss boss = AddLateBossRoot<Boss10_Director, Boss10_AnimationEvents>(root, 10);
//   boss.director.allHpParents = {AddHpPart(root, "Part1", 120000), ...};
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/bosses_late/templates/LateBossRoster.h"

namespace engine::anim {
class Animator;
}
class Enemy_Destroy;
class LateBossDirector;
class Obj_Collider;

// "PoolingObjects/Bosses/BossNN" (pool id LateBossPoolId(NN)).
std::string LateBossTemplatePath(int number);

struct LateBossFrame {
  engine::GameObject& root;
  engine::GameObject& body;  // the sprite "BossNN_Body", the body hit box; what "Die" hides
  engine::anim::Animator& animator;
  Enemy_Destroy& destroy;
};

// The root without its director: the director and bridge are added by the caller first. Its
// clips are "Anim/Bosses/BossNN" of `number`, or of `clipsOf` when a boss plays another's.
LateBossFrame AddLateBossFrame(engine::GameObject& root, int number, engine::Vector2 bodySize, int clipsOf = 0);
// Fills the frame fields of `director` from `frame` (animator, destruction, the ship as target).
void WireFrame(LateBossDirector& director, const LateBossFrame& frame);
// A body hit box on `body` that hurts whichever part it points at; it starts on part 0.
Obj_Collider& AddBodyHitBox(engine::GameObject& body, engine::Vector2 size, engine::GameObject& firstPart);
// A hit-point part: a child enemy with its own health and bar, inactive until its phase.
engine::Ref<engine::GameObject> AddHpPart(engine::GameObject& boss, const std::string& name, float health,
                                          engine::Vector3 at);
// A muzzle: bullets leave it at its z angle.
engine::Ref<engine::Transform> AddMuzzle(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                                         float angle);
// Muzzles "<name>0", "<name>1", ... at their places and angles.
std::vector<engine::Ref<engine::Transform>> AddMuzzles(
    engine::GameObject& parent, const std::string& name,
    std::initializer_list<std::pair<engine::Vector3, float>> muzzles);
// A muzzle group "<name>" whose `count` children fan `step` degrees apart around `centre`.
engine::Ref<engine::Transform> AddFanMuzzles(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                                             float centre, int count, float step);
// A placeholder sprite "BossNN_<part>" on a child of `parent`.
engine::GameObject& AddShownPart(engine::GameObject& parent, int number, const std::string& part, engine::Vector3 at,
                                 engine::Vector2 size);
