/*
 * Runs a buffet from the choice of items through purchase and grant to the announcements. The
 * choices live in BuffetSlots under kind, level and slot, so the popup's answer, the buy check and
 * the grant all work on the same stored values. A completed purchase passes through OnPurchased to
 * GetRewards, which opens the cover when cells were won and otherwise goes straight to
 * AfterRewards. UnlockDrone and AnnounceAfter then take turns until listDroneUnlocked is empty and
 * EndSequence runs. Dragging is off while the item popup, the cover or a drone popup is up.
 */
#include "game/packs/combo_packs/BuffetPack.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/devices/Device.h"
#include "game/records/packs/PackPurchases.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;

namespace {

constexpr float kNextDroneSeconds = 0.2f;

}  // namespace

void BuffetPack::OnEnable() {
  if (popupItemSelect && popupItemSelect->gameObject().activeSelf()) popupItemSelect->gameObject().SetActive(false);
}

std::vector<int> BuffetPack::ReadItems() const {
  std::vector<int> slots;
  // The result counts from the first item slot, not from slot 0: with firstItemSlot() at 1, entry
  // 2 is slot 3.
  for (int s = firstItemSlot(); s < slotCount(); ++s) slots.push_back(BuffetSlots::Get(kind(), level(), s));
  return slots;
}

std::vector<int> BuffetPack::OfferedItems() {
  std::vector<int> items = ReadItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int value = items[i];
    const bool offered = std::any_of(allDronePacks.begin(), allDronePacks.end(),
                                     [value](const Player_Info& d) { return d.id == value; });
    // Only drones are checked against the host's list; rewards, devices and empty slots stay as
    // stored.
    if (BuffetBundles::KindOf(value) != BuffetBundles::SlotKind::Drone || offered) continue;
    // The entry becomes -1 instead of being erased, because its position tells which slot it
    // belongs to.
    items[i] = -1;
    BuffetSlots::Set(kind(), level(), firstItemSlot() + static_cast<int>(i), -1);
  }
  return items;
}

void BuffetPack::Drag(bool on) {
  if (scrollView) scrollView->SetEnableScrollView(on);
}

void BuffetPack::MarkSlot(int slot, bool filled) {
  // A negative slot turns into a huge index here, so it fails both bounds checks, as does a slot
  // past the end of a shorter list.
  const auto i = static_cast<std::size_t>(slot);
  if (i < allDotObjects.size()) engine::Show(allDotObjects[i], !filled);
  if (i < allChangeObjects.size()) engine::Show(allChangeObjects[i], filled);
}

void BuffetPack::RefreshSlots(const std::vector<int>* listIndexs) {
  // Comes before the null test because a cancelled popup must also give back the dragging that
  // OnClickChangeItems took away.
  Drag(true);
  if (!listIndexs) return;
  const Shop_Pack pack = bundle();
  for (std::size_t i = 0; i < listIndexs->size(); ++i) {
    const int slot = firstItemSlot() + static_cast<int>(i);
    // Answers past the last slot are dropped: with four slots and the first item slot at 1, a
    // fourth answer is ignored.
    if (slot >= slotCount()) break;
    const int value = (*listIndexs)[i];
    BuffetSlots::Set(kind(), level(), slot, value);
    const auto at = static_cast<std::size_t>(slot);
    // DrawSlot decides whether the slot is filled; where no cell exists, any value from 0 up
    // counts as filled.
    const bool filled = at < allBoxRewards.size() && allBoxRewards[at]
                            ? PackCells::DrawSlot(*allBoxRewards[at], value, pack, deviceRank(), droneRank())
                            : value >= 0;
    MarkSlot(slot, filled);
  }
  SetButtonStatus();
}

void BuffetPack::SetButtonStatus() {
  bool complete = true;
  // Starts at slot 0, not at the first item slot, so a slot ahead of the items must be filled too.
  for (int s = 0; s < slotCount(); ++s) complete = complete && BuffetSlots::Get(kind(), level(), s) != -1;
  DailyCells::Dim(btnRend, complete ? 0.0f : 1.0f);
  engine::Show(objectFillSlots, !complete);
}

void BuffetPack::OnClickChangeItems(int slotIndex) {
  if (!popupItemSelect) return;
  Drag(false);
  // slotIndex and the list from ReadItems both count from the first item slot. The callback tests
  // its reference first, so an answer that comes after the pack is gone does nothing.
  popupItemSelect->SetPopupItems(ReadItems(), slotIndex, level(), deviceRank(), droneRank(), bundle(), allDronePacks,
                                 [self = engine::Ref<BuffetPack>(*this)](const std::vector<int>* chosen) {
                                   if (self) self->RefreshSlots(chosen);
                                 });
  popupItemSelect->gameObject().SetActive(true);
}

void BuffetPack::OnPressedButtonBuy() {
  // The grey button is only a look, so a press with an empty slot still arrives and is stopped
  // here.
  for (int s = 0; s < slotCount(); ++s)
    if (BuffetSlots::Get(kind(), level(), s) == -1) return;
  const engine::Ref<BuffetPack> self(*this);
  // Both callbacks carry their own copy of the product, so a later change of idProduct does not
  // alter what is granted.
  PackPurchases::Await(idProduct, *this, [self, product = idProduct] {
    if (self) self->OnPurchased(product, true);
  });
  // A null result means the purchase did not go through; OnPurchased then only switches dragging
  // back on.
  IAP_Manager::BuyConsumable(idProduct, [self, product = idProduct](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(product, bought != nullptr);
  });
}

void BuffetPack::OnPurchased(int product, bool success) {
  Drag(true);
  if (!success) return;
  // Must precede GetRewards, which without won cells runs AfterRewards at once, and that step may
  // already announce or end the sequence.
  GrantFirst();
  RewardGrant grant(*this, grantBoard());
  grant.RememberProduct(product);
  GetRewards(grant);
  grant.HandOnProductPoints();
  grant.CloseCover();  // nothing of these bundles waits for the cover
}

BuffetPack::Granted BuffetPack::GrantChoices(RewardGrant& grant, const std::vector<int>& items, const Shop_Pack& pack,
                                             int rankDevice, int rankDrone) {
  Granted granted;
  // Reward kinds are held back until the loop is done, so device cells come first: slots with a
  // reward, a device and a second reward give the cells device, first reward, second reward.
  std::vector<int> kinds;
  for (const int value : items) {
    switch (BuffetBundles::KindOf(value)) {
      case BuffetBundles::SlotKind::Reward:
        // The bound is tested before the lookup. A kind whose amount in the bundle is 0 gives
        // neither a grant nor a cell.
        if (value < Shop_Pack::kRewardIndices && Shop_Pack::GetValueByIndex(pack, value) > 0) kinds.push_back(value);
        break;
      case BuffetBundles::SlotKind::Device: {
        auto device = std::make_shared<Device>(value, 1, rankDevice, -1);
        // The reward index is DeviceC plus the rank, so rank 4 is DeviceC + 4. The saved reward
        // and the shown cell share one Device.
        grant.SaveDataReward(Shop_Pack::DeviceC + rankDevice, 1, device, 0);
        granted.cells.push_back({Shop_Pack::DeviceC + rankDevice, 1, device, 0});
        break;
      }
      case BuffetBundles::SlotKind::Drone:
        // Drones make no cell, so a choice of drones alone skips the cover and leads straight to
        // the announcements.
        granted.drones.push_back(value);
        Drone_Saved_Datas::SetDroneUnlocked(value, static_cast<int>(PurchaseType::IAP));
        Drone_Saved_Datas::SetDroneRank(value, rankDrone);
        break;
      case BuffetBundles::SlotKind::Empty: break;
    }
  }
  for (const int kindOfReward : kinds) {
    const int amount = Shop_Pack::GetValueByIndex(pack, kindOfReward);
    grant.SaveDataReward(kindOfReward, amount, nullptr, 0);
    granted.cells.push_back({kindOfReward, amount, nullptr, 0});
  }
  return granted;
}

void BuffetPack::GetRewards(RewardGrant& grant) {
  Granted granted = GrantChoices(grant, ReadItems(), bundle(), deviceRank(), droneRank());
  // Must be set before AfterRewards can run, since the announcements are taken from this list.
  listDroneUnlocked = std::move(granted.drones);
  if (listRewards) DailyCells::ShowGranted(*listRewards, granted.cells);
  if (granted.cells.empty()) return AfterRewards();
  engine::Show(coverRewards, true);
  Drag(false);
}

void BuffetPack::OnPressedButtonExitRewardCover() {
  if (listRewards) listRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  Drag(true);
  // Resumes the sequence that GetRewards left waiting when it opened the cover.
  AfterRewards();
}

void BuffetPack::CollectOnLeaving() {
  // Cleared before the exit call, which would otherwise start announcing through AfterRewards.
  listDroneUnlocked.clear();
  OnPressedButtonExitRewardCover();
}

void BuffetPack::UnlockDrone() {
  if (listDroneUnlocked.empty()) return EndSequence();
  Drag(false);
  const int id = listDroneUnlocked.back();
  // Removed before the popup shows, so the callback's empty test counts only the drones still to
  // come.
  listDroneUnlocked.pop_back();
  // Without a popup the call repeats until the list is empty, so EndSequence is still reached.
  if (!popup_NewDrone) return UnlockDrone();
  popup_NewDrone->animEventCallback = [self = engine::Ref<BuffetPack>(*this)] {
    if (!self) return;
    self->Drag(true);
    if (self->listDroneUnlocked.empty()) {
      self->EndSequence();
    } else {
      self->StartRoutine(self->AnnounceAfter(kNextDroneSeconds));
    }
  };
  popup_NewDrone->SetPopup(LanguageManager::GetText("txt_newdrone_header"),
                           LanguageManager::GetText("txt_newdrone_info"), DataShopPack::SpriteDrone(id),
                           DataShopPack::RankFrame(droneRank()),
                           LanguageManager::GetText("txt_drone_name_" + std::to_string(id)), engine::Sprite{}, id);
}

engine::Routine BuffetPack::AnnounceAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  UnlockDrone();
}

void BuffetPack::EmptySlots() {
  for (int s = 0; s < slotCount(); ++s) BuffetSlots::Set(kind(), level(), s, -1);
}
