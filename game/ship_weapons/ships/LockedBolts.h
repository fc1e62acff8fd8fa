#pragma once
// The lightning bolts of ship 8 and of the demonstration weapon: one bolt per locked target
// near the ship. Each physics step the targets that died or left the range are let go, at most
// one new target is locked, and every bolt strikes its own target from the ship, its damage a
// quarter smaller from one bolt to the next, unless a "Shield" hit box stands on its line: the
// shield takes the blow and the step ends there (later bolts keep what they showed).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/ships/StrikeTargets.h"

namespace engine {
class GameObject;
}
class Lightning;

struct LockedBolts {
  static constexpr float kFalloff = 0.75f;

  std::vector<engine::Ref<Lightning>> allLightningScript;  // template: how many targets at once
  StrikeTargets::Taken listEnemies;                        // entry i belongs to bolt i
  float checkRange = 5.6f;                                 // of the search and of keeping

  // What a bolt does: to a shield in its way, and to its target with the fall-off of its place.
  struct Strikes {
    std::function<void(engine::GameObject& shield)> shield;
    std::function<void(engine::GameObject& target, float falloff)> target;
  };
  // One physics step from the ship at `ship`: targets searched on `searchLayer`, lines tested
  // on `lineLayer`; both ends of every bolt at the ship's z less 0.5.
  void Step(engine::Vector3 ship, engine::LayerMask searchLayer, engine::LayerMask lineLayer, const Strikes& strikes);
  void HideFrom(std::size_t first = 0);
};
