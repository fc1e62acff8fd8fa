#pragma once
// The buffets' chosen slots, one int per slot in the device store, so a half-composed buffet
// survives a restart until it is granted or its tab restarts. A slot holds -1 (empty), 0 to 999
// a reward kind of the level's bundle, 1000 to 19999 a device id, 20001 and above a drone id.
//
//   BuffetSlots::Set(BuffetSlots::Kind::Supply, 0, 3, 20004);  // a drone in the fourth slot
#include <string>

namespace BuffetSlots {

enum class Kind { Fighter, Supply };
inline constexpr int kFighterLevels = 3;
inline constexpr int kFighterSlots = 3;  // slot 0 the ship, 1 and 2 the items
inline constexpr int kSupplySlots = 4;

std::string Key(Kind kind, int level, int slot);
int Get(Kind kind, int level, int slot);
void Set(Kind kind, int level, int slot, int value);
// Empties the fighter buffet's slots of every level.
void ResetFighter();
// Empties the supply buffet's slots of one level.
void ResetSupply(int level);
// The supply buffet's level, set when it is laid out (the boards lay it out at 0).
int& SupplyLevel();

}  // namespace BuffetSlots
