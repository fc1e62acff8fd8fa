#pragma once
// The buffets' bundles and the rules of their slots. A slot holds -1 (empty), 0 to 999 a reward
// kind of the level's bundle (granted with the bundle's amount), 1000 to 19999 a device id,
// 20001 and above a drone id.
//
//   Shop_Pack pack = BuffetBundles::Supply(0);      // 1500000 coins, 8000 gems, ...
//   int next = BuffetBundles::NextSlot({7, -1, -1, 3}, 3);  // 2
#include <vector>

#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Data_Players.h"

namespace BuffetBundles {

enum class SlotKind { Empty, Reward, Device, Drone };
SlotKind KindOf(int slotValue);

// The fighter buffet's bundle of level 0 to 2, the supply buffet's of level 0; empty otherwise.
Shop_Pack Fighter(int level);
Shop_Pack Supply(int level);

// The device ids a slot may take at a device rank: one per type 1 to 5.
std::vector<int> DeviceChoices(int rankDevice);
// The drones listed while `current` is chosen: the offers minus, for each other slot holding a
// drone, the first offer with that id.
std::vector<Player_Info> DronesToList(const std::vector<Player_Info>& offers, const std::vector<int>& slots,
                                      int current);
// The first empty slot at or after `current`, else the last empty one before it; -1 when none.
int NextSlot(const std::vector<int>& slots, int current);
bool IsComplete(const std::vector<int>& slots);
// The device rank a slot's device id stands for.
int DeviceRank(int deviceId);

}  // namespace BuffetBundles
