/*
 * Keeps a map from ship id to attach function, filled by Register and read by AttachTo and Has.
 */
#include "game/ship_weapons/core/ShipWeaponFactory.h"

#include <unordered_map>

#include "game/ship_weapons/core/Player_Attack.h"

namespace ShipWeaponFactory {

namespace {
// Built on first call, so a Register run during static initialisation still finds a constructed
// map.
std::unordered_map<int, Attach>& Registry() {
  static std::unordered_map<int, Attach> registry;
  return registry;
}
}  // namespace

// A second registration for the same id replaces the first.
void Register(int shipId, Attach attach) { Registry()[shipId] = std::move(attach); }

Player_Attack* AttachTo(engine::GameObject& ship, int shipId) {
  const auto found = Registry().find(shipId);
  if (found == Registry().end()) return nullptr;
  Player_Attack& weapon = found->second(ship);
  weapon.id = shipId;
  return &weapon;
}

bool Has(int shipId) { return Registry().contains(shipId); }

}  // namespace ShipWeaponFactory
