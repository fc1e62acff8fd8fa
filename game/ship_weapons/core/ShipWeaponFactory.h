#pragma once
// How a ship's template gets its own weapon: each ship weapon registers how it puts itself,
// with its layout, on a ship object, and the ship templates ask for the weapon of their id.
//
//   ShipWeaponFactory::AttachTo(ship, 10003);
#include <functional>

namespace engine {
class GameObject;
}
class Player_Attack;

namespace ShipWeaponFactory {

using Attach = std::function<Player_Attack&(engine::GameObject& ship)>;

void Register(int shipId, Attach attach);
// The ship's own weapon, added to `ship` with its layout; nullptr when none is registered.
Player_Attack* AttachTo(engine::GameObject& ship, int shipId);
bool Has(int shipId);

}  // namespace ShipWeaponFactory
