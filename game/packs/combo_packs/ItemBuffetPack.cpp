#include "game/packs/combo_packs/ItemBuffetPack.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/ads_analytics/analytics/TestFeature.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/devices/Device.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"
#include "game/packs/combo_tabs/BuffetSlots.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/catalogue/DataShopPack.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;
using BuffetSlots::Kind;

namespace {

int Level() { return BuffetSlots::SupplyLevel(); }

}  // namespace

void ItemBuffetPack::ResetPacks() { BuffetSlots::ResetSupply(Level()); }

void ItemBuffetPack::OnEnable() {
  if (popupItemSelect && popupItemSelect->gameObject().activeSelf()) popupItemSelect->gameObject().SetActive(false);
}

void ItemBuffetPack::SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& dronePacks) {
  allDronePacks = dronePacks;
  BuffetSlots::SupplyLevel() = lvl;
  DailyCells::SetText(textName, nameStr);
  DailyCells::SetText(textSale, PackCells::SaleText(ComboOffers::saleValues[0]));
  std::vector<int> slots = ReadSlots();
  for (int& value : slots) {
    const bool offered = std::any_of(allDronePacks.begin(), allDronePacks.end(), [value](const Player_Info& d) { return d.id == value; });
    if (BuffetBundles::KindOf(value) == BuffetBundles::SlotKind::Drone && !offered) value = -1;
  }
  RefreshSlots(&slots);
}

std::vector<int> ItemBuffetPack::ReadSlots() const {
  std::vector<int> slots;
  for (int s = 0; s < kSlots; ++s) slots.push_back(BuffetSlots::Get(Kind::Supply, Level(), s));
  return slots;
}

void ItemBuffetPack::Drag(bool on) {
  if (scrollView) scrollView->SetEnableScrollView(on);
}

void ItemBuffetPack::RefreshSlots(const std::vector<int>* listIndexs) {
  Drag(true);
  if (!listIndexs) return;
  const Shop_Pack bundle = BuffetBundles::Supply(Level());
  for (int s = 0; s < kSlots && s < static_cast<int>(listIndexs->size()); ++s) {
    const int value = (*listIndexs)[static_cast<std::size_t>(s)];
    BuffetSlots::Set(Kind::Supply, Level(), s, value);
    const auto i = static_cast<std::size_t>(s);
    const bool filled = i < allBoxRewards.size() && allBoxRewards[i] ? PackCells::DrawSlot(*allBoxRewards[i], value, bundle, rankDevice, rankDrone)
                                                                     : value >= 0;
    if (i < allDotObjects.size()) DailyCells::Show(allDotObjects[i], !filled);
    if (i < allChangeObjects.size()) DailyCells::Show(allChangeObjects[i], filled);
  }
  SetButtonStatus();
}

void ItemBuffetPack::SetButtonStatus() { DailyCells::Dim(btnRend, BuffetBundles::IsComplete(ReadSlots()) ? 0.0f : 1.0f); }

void ItemBuffetPack::OnClickChangeItems(int slotIndex) {
  if (!popupItemSelect) return;
  Drag(false);
  popupItemSelect->SetPopupItems(ReadSlots(), slotIndex, Level(), rankDevice, rankDrone, BuffetBundles::Supply(Level()), allDronePacks,
                                 [self = engine::Ref<ItemBuffetPack>(*this)](const std::vector<int>* chosen) {
                                   if (self) self->RefreshSlots(chosen);
                                 });
  popupItemSelect->gameObject().SetActive(true);
}

void ItemBuffetPack::OnPressedButtonBuy() {
  if (!BuffetBundles::IsComplete(ReadSlots())) return;
  IAP_Manager::BuyConsumable(idProduct, [self = engine::Ref<ItemBuffetPack>(*this), product = idProduct](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(product, bought != nullptr);
  });
}

void ItemBuffetPack::OnPurchased(int product, bool success) {
  Drag(true);
  if (!success) return;
  RewardGrant grant(*this, GrantBoard::ItemBuffetPack);
  grant.RememberProduct(product);
  GetRewards(grant);
  grant.HandOnProductPoints();
  grant.CloseCover();  // nothing of these bundles waits for the cover
}

void ItemBuffetPack::GetRewards(RewardGrant& grant) {
  const Shop_Pack bundle = BuffetBundles::Supply(Level());
  listDroneUnlocked.clear();
  std::vector<GrantedCell> cells;
  std::vector<int> kinds;
  for (const int value : ReadSlots()) {
    switch (BuffetBundles::KindOf(value)) {
      case BuffetBundles::SlotKind::Reward:
        if (value < Shop_Pack::kRewardIndices && Shop_Pack::GetValueByIndex(bundle, value) > 0) kinds.push_back(value);
        break;
      case BuffetBundles::SlotKind::Device: {
        auto device = std::make_shared<Device>(value, 1, rankDevice, -1);
        grant.SaveDataReward(Shop_Pack::DeviceC + rankDevice, 1, device, 0);
        cells.push_back({Shop_Pack::DeviceC + rankDevice, 1, device, 0});
        break;
      }
      case BuffetBundles::SlotKind::Drone:
        listDroneUnlocked.push_back(value);
        Drone_Saved_Datas::SetDroneUnlocked(value, static_cast<int>(PurchaseType::IAP));
        Drone_Saved_Datas::SetDroneRank(value, rankDrone);
        break;
      case BuffetBundles::SlotKind::Empty: break;
    }
  }
  for (const int kind : kinds) {
    const int amount = Shop_Pack::GetValueByIndex(bundle, kind);
    grant.SaveDataReward(kind, amount, nullptr, 0);
    cells.push_back({kind, amount, nullptr, 0});
  }
  if (listRewards) DailyCells::ShowGranted(*listRewards, cells);
  if (!cells.empty()) {
    DailyCells::Show(coverRewards, true);
    Drag(false);
  } else if (!listDroneUnlocked.empty()) {
    UnlockDrone();
  } else {
    Finish();
  }
}

void ItemBuffetPack::OnPressedButtonExitRewardCover() {
  if (listRewards) listRewards->gameObject().SetActive(false);
  DailyCells::Show(coverRewards, false);
  Drag(true);
  if (!listDroneUnlocked.empty()) {
    UnlockDrone();
  } else {
    Finish();
  }
}

void ItemBuffetPack::UnlockDrone() {
  if (listDroneUnlocked.empty()) return Finish();
  Drag(false);
  const int id = listDroneUnlocked.back();
  listDroneUnlocked.pop_back();
  if (!popup_NewDrone) return UnlockDrone();
  popup_NewDrone->animEventCallback = [self = engine::Ref<ItemBuffetPack>(*this)] {
    if (!self) return;
    self->Drag(true);
    if (self->listDroneUnlocked.empty()) {
      self->Finish();
    } else {
      self->StartRoutine(self->AnnounceAfter(0.2f));
    }
  };
  popup_NewDrone->SetPopup(LanguageManager::GetText("txt_newdrone_header"), LanguageManager::GetText("txt_newdrone_info"),
                           DataShopPack::SpriteDrone(id), DataShopPack::RankFrame(rankDrone),
                           LanguageManager::GetText("txt_drone_name_" + std::to_string(id)), engine::Sprite{}, id);
}

engine::Routine ItemBuffetPack::AnnounceAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  UnlockDrone();
}

void ItemBuffetPack::Finish() {
  ResetPacks();
  if (onBuy) onBuy();
}
