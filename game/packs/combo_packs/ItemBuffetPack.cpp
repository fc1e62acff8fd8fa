#include "game/packs/combo_packs/ItemBuffetPack.h"

#include "game/daily/common/DailyCells.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"

void ItemBuffetPack::ResetPacks() { BuffetSlots::ResetSupply(BuffetSlots::SupplyLevel()); }

Shop_Pack ItemBuffetPack::bundle() const { return BuffetBundles::Supply(level()); }

void ItemBuffetPack::SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& dronePacks) {
  allDronePacks = dronePacks;
  BuffetSlots::SupplyLevel() = lvl;
  DailyCells::SetText(textName, nameStr);
  DailyCells::SetText(textSale, PackCells::SaleText(ComboOffers::saleValues[0]));
  const std::vector<int> slots = OfferedItems();
  RefreshSlots(&slots);
}

void ItemBuffetPack::AfterRewards() {
  if (listDroneUnlocked.empty()) return EndSequence();
  UnlockDrone();
}

void ItemBuffetPack::EndSequence() {
  EmptySlots();
  if (onBuy) onBuy();
}
