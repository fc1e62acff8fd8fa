#pragma once
// How the exchange shows a row's reward: the kind's frame, and by kind its picture and scale;
// drone and ship cards show the card picture of their class.
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace ExchangeLook {

// The row's reward with `units` as its count.
void Show(Box_Rewards& box, const Shop_Pack& pack, int units);
// The event-coin price cell.
void ShowPrice(Box_Rewards& box, int price);

}  // namespace ExchangeLook
