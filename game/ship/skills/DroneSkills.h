#pragma once
// The drone skills that fire streams, fans, rows and explosions or put skill objects on the
// field: one row per drone, its values by rank tier (below 3, at 3, above 3). Each runs for the
// drone's skill length.
#include <array>
#include <optional>

enum class DroneSkillKind {
  ShipBarrels,  // a stream from the ship's three barrels, each bullet within a random spread
  Fan,          // bullets fanning out from the ship, alternately left and right
  Rising,       // bullets rising from below the screen at random x, a counted number of steps
  BottomRow,    // bullets from the bottom edge at random x
  Shells,       // bursting shells from the bottom edge: eight fragments and a clearing burst
  Explosions,   // explosions at random points of the screen
  ShieldShots,  // drone 2's shield for the skill's length; from rank 3 big shots from below, 2 s apart
  HeldObject,   // one skill object for the skill's length; its own parts do the work
  SideLasers,   // pairs of lasers from the screen's sides sliding to the middle, a counted number of steps
  BeamRow,      // drone 4's row of sweeping beam drones along the bottom edge for the skill's length
};

struct DroneSkill {
  int drone;
  DroneSkillKind kind;
  std::array<int, 3> ids;         // the bullet or effect pool id
  std::array<float, 3> interval;  // seconds between steps
  std::array<int, 3> perStep;     // bullets or explosions a step
  std::array<float, 3> speed;
  float lifetime;
  int spread;  // degrees: the barrels' random spread at tier 0 (+3 a tier) or the fan's range
  bool pausesWeapon;
  bool crits;                  // the run's ability 24 may make a hit critical
  bool ridesWithShip = false;  // a held object hangs under the ship's drone-skill parent
};

// The rank tier of the value lists: 0 below rank 3, 1 at 3, 2 above.
inline int DroneSkillTier(int rank) { return rank < 3 ? 0 : rank == 3 ? 1 : 2; }
// The row of a drone, or none (its skill objects are not built).
std::optional<DroneSkill> DroneSkillOf(int drone);
