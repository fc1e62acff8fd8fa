/*
 * Builds the ability list of each basic stat once, on the first call of `All`, and then hands out
 * the same constant vector. `KindOf` supplies both the sprite's suffix and the `TypeIndex`, so
 * picture and text stay in step.
 */
#include "game/records/tech/TechAbilities.h"

#include <array>
#include <string>

namespace TechAbilities {

namespace {

constexpr int kBasicStats = 5, kAbilities = 10;
// Stat 0: 0 the one-hit shield, 1 regeneration; stat 3: 0 free overdrive, 1 overdrive healing.
constexpr std::array<int, kAbilities> kHullKinds = {0, 1, 1, 0, 1, 0, 0, 1, 0, 0};
constexpr std::array<int, kAbilities> kMagnetKinds = {0, 0, 1, 0, 1, 0, 1, 1, 0, 1};

// The tables are read unchecked, so `ability` must stay within 0 to 9. Stat 3, ability 2 is kind
// 1, which gives sprite "Ability_3_1" and stat level 4.
int KindOf(int stat, int ability) {
  if (stat == 0) return kHullKinds[static_cast<std::size_t>(ability)];
  if (stat == 3) return kMagnetKinds[static_cast<std::size_t>(ability)];
  return ability;
}

}  // namespace

const std::vector<Tech_Ability_Data>& All() {
  static const std::vector<Tech_Ability_Data> all = [] {
    std::vector<Tech_Ability_Data> assets(kBasicStats);
    for (int stat = 0; stat < kBasicStats; ++stat)
      for (int ability = 0; ability < kAbilities; ++ability)
        assets[static_cast<std::size_t>(stat)].listDatas.push_back(
            {std::string(kFolder) + "/Ability_" + std::to_string(stat) + "_" + std::to_string(KindOf(stat, ability)),
             ability + 2, KindOf(stat, ability)});
    return assets;
  }();
  return all;
}

}  // namespace TechAbilities
