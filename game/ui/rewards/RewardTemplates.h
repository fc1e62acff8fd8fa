#pragma once
// The object templates of the reward widgets:
//   "Prefabs/UI/Box_Rewards"                     a reward cell, 1.5 units across (its parts
//                                                are the children Box, Icon, Border, Number,
//                                                Cards and Bonus/TextBonus)
//   "Prefabs/UI/EfxGcoinExp"                     the currency fly effect with its icons; the
//                                                scene sets the counters it flies to
//   "PoolingObjects/Effects/EffectGetItem_90010" the item-received pop-up, which pops up, rises
//                                                and goes back to the pool by itself
// Call once before the first scene that uses them loads its pool.
#include <string_view>

inline constexpr std::string_view kBoxRewardsTemplate = "Prefabs/UI/Box_Rewards";
inline constexpr std::string_view kEfxGcoinExpTemplate = "Prefabs/UI/EfxGcoinExp";
inline constexpr std::string_view kEffectGetItemTemplate = "PoolingObjects/Effects/EffectGetItem_90010";

void RegisterRewardTemplates();
