/*
 * Turns slot values, ship ids and offers into what the pack screens show: cells, offer captions,
 * the new-ship popup and price texts. The functions keep no state and write into the cell, labels
 * or popup they are given. DrawSlot also reports whether the slot is filled, which BuffetPack uses
 * to choose between the empty mark and the change button.
 */
#include "game/packs/combo_packs/PackCells.h"

#include <sstream>

#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/shop/cells/RewardCells.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace PackCells {
namespace {

// Splits card ids in DrawCard: 20001 and up are drawn as drones, anything lower as a ship.
constexpr int kFirstDrone = 20001;

}  // namespace

bool DrawSlot(Box_Rewards& cell, int slotValue, const Shop_Pack& bundle, int rankDevice, int rankDrone) {
  cell.id = slotValue;
  switch (BuffetBundles::KindOf(slotValue)) {
    case BuffetBundles::SlotKind::Empty: cell.SetInfo(DataShopPack::RankFrame(0), {}, 0, false, 1, {}); return false;
    case BuffetBundles::SlotKind::Reward: {
      // An index outside the bundle's reward kinds counts as amount 0 and is not looked up.
      const int amount = slotValue < Shop_Pack::kRewardIndices ? Shop_Pack::GetValueByIndex(bundle, slotValue) : 0;
      if (amount > 0) RewardCells::Show(cell, slotValue, amount, CellPlace::DayCell);
      // Set again after RewardCells::Show, so the cell ends up with the slot's value whatever that
      // call wrote to it.
      cell.id = slotValue;
      return true;
    }
    case BuffetBundles::SlotKind::Device:
      cell.SetInfo(DataShopPack::RankFrame(rankDevice), DataShopPack::DeviceIcon(slotValue), 1, false, 1, {});
      return true;
    case BuffetBundles::SlotKind::Drone:
      cell.SetInfo(DataShopPack::RankFrame(rankDrone), DataShopPack::SpriteDrone(slotValue), 0, false, 1, {});
      return true;
  }
  return false;
}

void DrawShip(Box_Rewards& cell, int shipId, int rank) {
  cell.id = shipId;
  // An id of 0 or below, such as the -1 of an empty slot, gives the rank frame with no ship in it.
  cell.SetInfo(DataShopPack::RankFrame(rank), shipId > 0 ? DataShopPack::SpritePlayer(shipId) : engine::Sprite{}, 0,
               false, 1, {});
}

void DrawCard(Box_Rewards& cell, int id) {
  const bool drone = id >= kFirstDrone;
  cell.id = id;
  cell.SetInfo(DataShopPack::GetBoxSpriteGeneral(drone ? Shop_Pack::DroneCards : Shop_Pack::PlayerCards),
               drone ? DataShopPack::SpriteDrone(id) : DataShopPack::SpritePlayer(id), 1, true, 1, {});
}

void DrawUnlockOffer(const UnlockTexts& texts, int shipId, int rank, int level) {
  using language::LanguageManager;
  constexpr float kSale = 600;
  constexpr int kFirstBadgeRank = 2;
  DailyCells::SetText(texts.sale, SaleText(kSale));
  for (const auto& text : texts.levels) DailyCells::SetText(text, std::to_string(level));
  for (std::size_t i = 0; i < texts.badges.size(); ++i)
    engine::Show(texts.badges[i], rank == static_cast<int>(i) + kFirstBadgeRank);
  DailyCells::SetText(
      texts.name, Morvix::Utility::UpperCase(LanguageManager::GetText("txt_unlock")) + " " +
                      Morvix::Utility::UpperCase(LanguageManager::GetText("txt_plane_name_" + std::to_string(shipId))));
}

void AnnounceShip(Popup_NewPlayer& popup, int shipId, int rank, const std::vector<engine::Sprite>& avatars) {
  using language::LanguageManager;
  constexpr int kFirstShip = 10001;
  // Ship 10009 uses avatar 8. An id below 10001 wraps to a huge index, so the one size check
  // further down covers both ends and falls back to an empty sprite.
  const auto avatar = static_cast<std::size_t>(shipId - kFirstShip);
  popup.SetPopup(LanguageManager::GetText("txt_newplayer_header"), LanguageManager::GetText("txt_newplayer_info"),
                 DataShopPack::SpritePlayer(shipId), DataShopPack::RankFrame(rank),
                 LanguageManager::GetText("txt_plane_name_" + std::to_string(shipId)),
                 avatar < avatars.size() ? avatars[avatar] : engine::Sprite{}, shipId);
}

std::string SaleText(float value) {
  std::ostringstream text;
  // The stream leaves out trailing zeros, so 600 is written as "600" and 4.5 as "4.5", where
  // std::to_string would give "600.000000".
  text << value;
  return text.str() + "<size=4>%</size>";
}

std::string BuyCaption(int product) {
  const std::string word = language::LanguageManager::GetText("txt_buy");
  const std::string price = IAP_Manager::GetConsumablePriceString(product);
  // An empty price leaves the word alone, with no trailing space.
  return price.empty() ? word : word + " " + price;
}

}  // namespace PackCells
