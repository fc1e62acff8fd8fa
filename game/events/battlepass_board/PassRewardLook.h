#pragma once
// How a pass shows a reward in a box: the row boxes show a bundle's first reward, the
// collected-rewards display one granted cell; each kind has its icon scale.
#include <string_view>

#include "game/shop/catalogue/Shop_Pack.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace PassRewardLook {

// The bundle's first reward with an amount above 0, as a level row shows it; an empty bundle
// hides the box.
void ShowFirst(Box_Rewards& box, const Shop_Pack& pack);
// A granted cell in the collected-rewards display, with its label ("" for none).
void ShowGranted(Box_Rewards& box, const GrantedCell& cell, std::string_view label);

}  // namespace PassRewardLook
