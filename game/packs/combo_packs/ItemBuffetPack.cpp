/*
 * Supplies the supply buffet's steps for the shared purchase flow, plus a grant that needs no open
 * buffet. SetPack prepares and draws the slots, and after a purchase AfterRewards and EndSequence
 * announce the drones, empty the slots and tell the host. GrantClosed grants the same stored slots
 * directly, without cover or announcements.
 */
#include "game/packs/combo_packs/ItemBuffetPack.h"

#include <vector>

#include "game/daily/common/DailyCells.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/packs/combo_tabs/ComboTabs.h"

void ItemBuffetPack::ResetPacks() { BuffetSlots::ResetSupply(BuffetSlots::SupplyLevel()); }

Shop_Pack ItemBuffetPack::bundle() const { return BuffetBundles::Supply(level()); }

void ItemBuffetPack::GrantClosed(int product) {
  const int level = BuffetSlots::SupplyLevel();
  std::vector<int> items;
  for (int s = 0; s < kSlots; ++s) items.push_back(BuffetSlots::Get(BuffetSlots::Kind::Supply, level, s));
  RewardGrant grant(GrantBoard::ItemBuffetPack);
  grant.RememberProduct(product);
  GrantChoices(grant, items, BuffetBundles::Supply(level), kRankDevice, kRankDrone);
  grant.HandOnProductPoints();
  grant.CloseCover();
  // Emptied once granted, so the same choices do not carry over into the next purchase.
  ResetPacks();
  // Bought with no board open to tell which: neither offers it again before the game or its tab restarts.
  for (ComboBoardKind board : {ComboBoardKind::Main, ComboBoardKind::Mini})
    ComboTabs::SetCountPurchaseComboItems(board, ComboTabs::CountPurchaseComboItems(board) + 1);
}

void ItemBuffetPack::SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& dronePacks) {
  allDronePacks = dronePacks;
  // Must be set before OfferedItems and RefreshSlots, which find their slots through level().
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
  // Emptied before onBuy, so a host that reads the slots in its callback finds them empty.
  EmptySlots();
  if (onBuy) onBuy();
}
