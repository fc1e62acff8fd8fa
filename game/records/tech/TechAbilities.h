#pragma once
// The abilities of the five basic tech stats, ten each ("Datas/TechAbility"): ability j opens
// at stat level j + 2 (the level its ten points reach); stats 0 and 3 alternate two kinds of
// ability by their level bands, the other stats name each ability by its index.
#include <vector>

#include "game/records/tech/Tech_Ability_Data.h"

namespace TechAbilities {
inline constexpr const char* kFolder = "Datas/TechAbility";
// Asset i belongs to basic stat i.
const std::vector<Tech_Ability_Data>& All();
}  // namespace TechAbilities
