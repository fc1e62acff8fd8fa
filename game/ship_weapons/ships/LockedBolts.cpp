/*
 * Keeps a list of locked targets whose order decides which bolt, and so which fall-off, each one
 * gets. Step prunes the list, adds at most one target and walks the bolts in order, leaving the
 * damage to the caller's two functions.
 */
#include "game/ship_weapons/ships/LockedBolts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/ship_weapons/shared/Lightning.h"

namespace {
constexpr float kBoltDepth = 0.5f;
}

void LockedBolts::Step(engine::Vector3 ship, engine::LayerMask searchLayer, engine::LayerMask lineLayer,
                       const Strikes& strikes) {
  // Pruning first frees a place for this same step, and later targets move up: when the first
  // goes, the second's share rises from 0.75 to 1.
  std::erase_if(listEnemies, [&](const engine::Ref<engine::GameObject>& target) {
    return !StrikeTargets::CanAttack(target.get()) ||
           StrikeTargets::PlanarDistance(ship, target->transform().position()) > checkRange;
  });
  if (listEnemies.size() < allLightningScript.size())
    if (engine::GameObject* next = StrikeTargets::Nearest(ship, checkRange, searchLayer, listEnemies))
      listEnemies.emplace_back(next);
  if (listEnemies.empty()) {
    HideFrom(0);
    return;
  }
  const float z = ship.z - kBoltDepth;
  const engine::Vector3 from{ship.x, ship.y, z};
  for (std::size_t i = 0; i < allLightningScript.size(); ++i) {
    Lightning* bolt = allLightningScript[i].get();
    if (i >= listEnemies.size()) {
      if (bolt) bolt->SetLightning();
      continue;
    }
    engine::GameObject& target = *listEnemies[i];
    if (const auto shield = StrikeTargets::ShieldBefore({ship.x, ship.y}, target, lineLayer)) {
      if (bolt) bolt->SetLightning(from, {shield->point.x, shield->point.y, z});
      strikes.shield(*shield->object);
      // Targets after this one are not struck in this step either.
      return;
    }
    // The shares are 1, 0.75 and 0.5625 for bolts 0, 1 and 2.
    strikes.target(target, std::pow(kFalloff, static_cast<float>(i)));
    const engine::Vector3 at = target.transform().position();
    if (bolt) bolt->SetLightning(from, {at.x, at.y, z});
  }
}

void LockedBolts::HideFrom(std::size_t first) {
  for (std::size_t i = first; i < allLightningScript.size(); ++i)
    if (allLightningScript[i]) allLightningScript[i]->SetLightning();
}
