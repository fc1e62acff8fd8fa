/*
 * Ties the event exchange's count picker to the medal shop: balance and sold count are read from
 * the store at each call, and the reward box shows the first kind in the bundle, or stays
 * untouched when the bundle is empty.
 */
#include "game/arena/shop/Popup_ArenaShopExchange.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/bundles/DataShopPack.h"

namespace {
constexpr int kShipIdsBefore = 10000, kDroneIdsBefore = 20000;  // one-based numbers to ids
}  // namespace

int Popup_ArenaShopExchange::Balance() const { return GameDatas::ArenaMedal(); }

int Popup_ArenaShopExchange::Sold(int row) const { return Arena_Shop::GetStockItem(row); }

void Popup_ArenaShopExchange::ShowReward(Box_Rewards& box, const Shop_Pack& pack, int units) const {
  const std::vector<int> kinds = Shop_Pack::GetListIndexRewards(pack);
  if (kinds.empty()) return;
  const int kind = kinds.front();
  const int value = Shop_Pack::GetValueByIndex(pack, kind);
  engine::Sprite icon = DataShopPack::SpriteReward(kind);
  const bool cards = kind == Shop_Pack::DroneCards || kind == Shop_Pack::PlayerCards;
  // For cards the value is a one-based number, not an amount: drone 3 becomes id 20003. The amount
  // shown comes from `units`.
  if (kind == Shop_Pack::DroneCards) icon = DataShopPack::SpriteDrone(kDroneIdsBefore + value);
  if (kind == Shop_Pack::PlayerCards) icon = DataShopPack::SpritePlayer(kShipIdsBefore + value);
  box.gameObject().SetActive(true);
  box.SetInfo(DataShopPack::GetBoxSpriteGeneral(kind), icon, units, cards, 1, "");
}
