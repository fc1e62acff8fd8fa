#pragma once
// What one key-box opening draws: the reward kinds out of the box's bundle, and the amount of
// each by the box's own rules.
#include <vector>

#include "engine/core/Random.h"
#include "game/records/bundles/Shop_Pack.h"

namespace KeyBoxDraws {

// `count` independent uniform draws among the bundle's kinds with an amount above 0; in box 0
// drone experience counts twice.
std::vector<int> GetListIndexRandomRewards(const Shop_Pack& pack, int count, int typeBox, engine::Random& random);

// The amount of a drawn kind in box `typeBox`, where `a` is the bundle's own amount of it.
int Amount(int kind, int typeBox, int a, engine::Random& random);

}  // namespace KeyBoxDraws
