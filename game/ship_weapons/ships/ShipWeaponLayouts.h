#pragma once
// The layouts of the built ship weapons (target layers, missile points, range circle), as the
// ship templates carry them, registered with ShipWeaponFactory.
namespace ShipWeaponLayouts {

// Registers every built ship weapon; repeated calls change nothing.
void RegisterAll();

}  // namespace ShipWeaponLayouts
