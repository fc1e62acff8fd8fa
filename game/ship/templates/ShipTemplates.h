#pragma once
// The ship's object templates, registered by path:
//   "Prefabs/Player"                      the ship root: adapter, controller, health, state,
//                                         skills, hit box and contacts, "Players" and "Drones"
//   "Prefabs/Players/Player_" + id        each ship (10001 to 10022): body, skeleton, gun
//   "Prefabs/Drones/Drone_" + id          each wingman drone (20001 to 20012) and its bullets
//   "Prefabs/PlayerSkills/PlasmaBeamLv" + n  the secret weapon's beams, n 1 to 6
//   "PoolingObjects/Ship/<name>_<id>"     the pooled effects the ship shows
//   "PoolingObjects/Ship/Droid_" + id     the called droids 101 to 103
//   "PoolingObjects/Ship/Skill_Drone<n>_" + id  the drone-skill objects 99001, 99006-99008, 99012,
//                                         99013-99015
//   "PoolingObjects/Ship/Talent_<name>_" + id  the talent objects 94001, 94003-94007
//   "PoolingObjects/Ship/Escort_90039", "Supply_38002"  the escort ship and the supply crate,
//                                         with their effects 90040 and 90041
// The Game scene registers them before its pool wakes.
#include <string>

namespace ShipTemplates {

inline constexpr const char* kShipRoot = "Prefabs/Player";
inline std::string ShipPath(int id) { return "Prefabs/Players/Player_" + std::to_string(id); }
inline std::string DronePath(int id) { return "Prefabs/Drones/Drone_" + std::to_string(id); }
inline std::string DroidPath(int id) { return "PoolingObjects/Ship/Droid_" + std::to_string(id); }

void RegisterShipTemplates();

// Each part, for the registration above.
void RegisterShipRoot();
void RegisterShipBodies();
void RegisterDroneBodies();
void RegisterDroidBodies();
void RegisterSkillObjects();
void RegisterPlasmaBeams();
void RegisterShipEffects();
void RegisterTalentObjects();
void RegisterEscortObjects();

}  // namespace ShipTemplates
