/*
 * Runs the medal shop out of the device store: a renewal draws ships and drones and writes them
 * per row id, and showing, clicking and buying read them back by that id. Awake has to number the
 * cells first, since the id alone decides whether a row sells ships, drones or a resource. Showing
 * the panel either renews the shop or redraws the stored rows, then starts the appear sequence. A
 * click opens the exchange popup, whose answer leads to Purchase, which pays, grants and then
 * records the units as sold.
 */
#include "game/arena/shop/Arena_Shop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/arena/shop/Popup_ArenaShopExchange.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/rewards/EffectGetItem.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

constexpr int kFirstShip = 10001, kFirstDrone = 20001;
// The reward indexes whose pictures the resource rows show: coins, energy, drone experience.
constexpr std::array<int, 3> kResourceRewards{0, 7, 13};

std::string Key(std::string_view family, int id) { return std::string(family) + std::to_string(id); }

// `pool` trimmed to `rows` by removing random elements, or padded with random elements of it.
std::vector<int> RandomChoice(std::vector<int> pool, std::size_t rows) {
  // The copy keeps the full pool to pad from while `pool` itself grows. Trimming erases in place,
  // so the survivors keep their order; padding 4 elements to 6 rows keeps all 4 and appends 2
  // repeats. An empty pool gives an empty result, whatever `rows` asks for.
  const std::vector<int> all = pool;
  engine::Random& random = engine::Random::Global();
  while (pool.size() > rows) pool.erase(pool.begin() + random.Range(0, static_cast<int>(pool.size())));
  while (pool.size() < rows && !all.empty())
    pool.push_back(all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))]);
  return pool;
}

void CollectCells(std::vector<engine::Ref<Shop_Cell>>& list, const engine::Ref<engine::Transform>& group) {
  if (!list.empty() || !group) return;
  for (Shop_Cell* cell : group->gameObject().GetComponentsInChildren<Shop_Cell>(true)) list.emplace_back(cell);
}

}  // namespace

int Arena_Shop::GetIdItem(int id) { return PlayerPreferences::GetInt(Key("ARENA_SHOP_ITEM_ID", id), 0); }
int Arena_Shop::GetStockItem(int id) { return PlayerPreferences::GetInt(Key("ARENA_SHOP_ITEM_STOCK", id), 0); }
void Arena_Shop::SetStockItem(int id, int sold) { PlayerPreferences::SetInt(Key("ARENA_SHOP_ITEM_STOCK", id), sold); }

void Arena_Shop::Awake() {
  CollectCells(listItemPlayers, groupPlayers);
  CollectCells(listItemDrones, groupDrones);
  CollectCells(listItemResources, groupResources);
  // The id comes from the slot, so a null entry still uses up its number. Ids below 200 are read
  // as ships and those from 300 up as resources, so the ship and drone groups have room for 100
  // rows each before their ids run into the next range.
  for (std::size_t i = 0; i < listItemPlayers.size(); ++i)
    if (listItemPlayers[i]) listItemPlayers[i]->id = kShipRows + static_cast<int>(i);
  for (std::size_t i = 0; i < listItemDrones.size(); ++i)
    if (listItemDrones[i]) listItemDrones[i]->id = kDroneRows + static_cast<int>(i);
  for (std::size_t i = 0; i < listItemResources.size(); ++i)
    if (listItemResources[i]) listItemResources[i]->id = kResourceRows + static_cast<int>(i);
}

void Arena_Shop::OnEnable() {
  // A renewal ends in InitShop itself, so the rows are drawn here just when none was due.
  if (!RenewIfDue()) InitShop();
  listArea.SetBounds();
  ShowMedals();
  StopAllRoutines();
  motion_ = StartRoutine(Appear());
}

bool Arena_Shop::RenewIfDue() {
  const bool stamped = MyLibrary::ReadSavedMoment(kResetKey).has_value();
  // A missing stamp counts as due. The comparison is strict, so with a period of 12600 the shop
  // keeps its rows at 12599 seconds and renews at 12600.
  if (stamped && MyLibrary::GetTotalSecondsTravelTime(kResetKey) < timeToReset) return false;
  ResetShop();
  MyLibrary::UpdateSystemTimeSaved(kResetKey);
  return true;
}

void Arena_Shop::ResetShop() {
  const std::vector<int> ships = RandomChoice(Player_Get_Datas::GetListAllIdPlayerActived(), listItemPlayers.size());
  for (std::size_t i = 0; i < ships.size(); ++i) {
    const int id = kShipRows + static_cast<int>(i);
    // Stored as an offset: ship 10001 becomes 0, and readers add kFirstShip back. The stock below
    // is kept as units sold, so 0 means a full row.
    PlayerPreferences::SetInt(Key("ARENA_SHOP_ITEM_ID", id), ships[i] - kFirstShip);
    SetStockItem(id, 0);
  }
  std::vector<int> droneIndexes;
  for (int index = 0; index < Drone_Get_Datas::CountDrones; ++index) droneIndexes.push_back(index);
  const std::vector<int> drones = RandomChoice(droneIndexes, listItemDrones.size());
  for (std::size_t i = 0; i < drones.size(); ++i) {
    const int id = kDroneRows + static_cast<int>(i);
    PlayerPreferences::SetInt(Key("ARENA_SHOP_ITEM_ID", id), drones[i]);
    SetStockItem(id, 0);
  }
  for (int i = 0; i < 3; ++i) {
    PlayerPreferences::SetInt(Key("ARENA_SHOP_ITEM_ID", kResourceRows + i), kResourceRows + i);
    SetStockItem(kResourceRows + i, 0);
  }
  InitShop();
}

void Arena_Shop::InitShop() {
  for (const auto* list : {&listItemPlayers, &listItemDrones, &listItemResources})
    for (const engine::Ref<Shop_Cell>& cell : *list)
      if (cell) ShowRow(*cell);
}

Arena_Shop::Offer Arena_Shop::OfferOf(int id) const {
  const int item = GetIdItem(id);
  if (id >= kResourceRows) {
    // The clamp keeps the index inside the three-element arrays. Row 301 gives index 1: 30 energy
    // for 50 medals, the price of the whole bundle. A card's cost is per card instead, so two
    // drone cards per unit would cost 60.
    const std::size_t row = static_cast<std::size_t>(std::clamp(id - kResourceRows, 0, 2));
    const int value = ItemResourceValues[row];
    const Shop_Pack::Index kind = id == kCoinsRow    ? Shop_Pack::Gcoins
                                  : id == kEnergyRow ? Shop_Pack::Energy
                                                     : Shop_Pack::DroneExp;
    return {Shop_Pack::Of({{kind, value}}), value, ItemResourceCost[row], MaxStockCount};
  }
  // A card row's bundle names its ship or drone, one-based.
  if (id >= kDroneRows)
    return {Shop_Pack::Of({{Shop_Pack::DroneCards, item + 1}}), ItemDroneValue, ItemDroneValue * ItemDroneCost,
            MaxStockCount};
  return {Shop_Pack::Of({{Shop_Pack::PlayerCards, item + 1}}), ItemPlayerValue, ItemPlayerValue * ItemPlayerCost,
          MaxStockCount};
}

void Arena_Shop::ShowRow(Shop_Cell& cell) {
  const int id = cell.id;
  const Offer offer = OfferOf(id);
  const int item = GetIdItem(id);
  engine::Sprite icon;
  if (id >= kResourceRows)
    icon = DataShopPack::SpriteReward(kResourceRewards[static_cast<std::size_t>(std::clamp(id - kResourceRows, 0, 2))]);
  else if (id >= kDroneRows) icon = DataShopPack::SpriteDrone(item + kFirstDrone);
  else icon = DataShopPack::SpritePlayer(item + kFirstShip);
  // The stock text takes what is left, not what is sold: 3 sold of 10 gives 7.
  cell.SetInfomations(id, icon, std::to_string(offer.number), "<sprite=13>" + NumberText::Grouped(offer.price), "",
                      Popup_ArenaShopExchange::StockText(MaxStockCount - GetStockItem(id), MaxStockCount),
                      [this](Shop_Cell& clicked) { OnClickPlayerItem(clicked); });
}

void Arena_Shop::ShowMedals() {
  if (textMedal) textMedal->SetText(NumberText::Format(GameDatas::ArenaMedal(), "###,###,##0"));
}

bool Arena_Shop::ExchangeOpen() const { return popupExchange && popupExchange->gameObject().activeSelf(); }

void Arena_Shop::OnClickPlayerItem(Shop_Cell& cell) {
  const int id = cell.id;
  const int sold = GetStockItem(id);
  const Offer offer = OfferOf(id);
  // The price is that of one unit, so a click passes once a single unit can be paid; how many are
  // bought is settled in the popup.
  if (sold >= MaxStockCount || GameDatas::ArenaMedal() < offer.price || !popupExchange) return;
  // The list stays locked until the popup answers, and the answer unlocks it even for a count of
  // 0, which buys nothing. The callback holds the row id, and Purchase looks the cell up again.
  listArea.Enable(false);
  popupExchange->SetPopup(id, offer, [this, id](int count) {
    listArea.Enable(true);
    if (count > 0) Purchase(id, count);
  });
}

// Null when no cell carries the id; Purchase then still pays and grants, just without the effect
// and the new stock text.
Shop_Cell* Arena_Shop::CellOf(int id) const {
  for (const auto* list : {&listItemPlayers, &listItemDrones, &listItemResources})
    for (const engine::Ref<Shop_Cell>& cell : *list)
      if (cell && cell->id == id) return cell.get();
  return nullptr;
}

// Takes the count as given, without testing balance or stock, so the caller must have limited it.
// Three units of row 300 cost 150 medals and give 6000 coins.
void Arena_Shop::Purchase(int id, int count) {
  const Offer offer = OfferOf(id);
  const int sold = GetStockItem(id);
  const int units = count * offer.number;
  GameDatas::SetArenaMedal(GameDatas::ArenaMedal() - count * offer.price);
  ShowMedals();
  Shop_Cell* cell = CellOf(id);
  const int item = GetIdItem(id);
  if (id == kCoinsRow) {
    GameDatas::SetCoins(GameDatas::Coins() + units);
    if (cell) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, cell->transform().position());
    // Posted after the balance is stored, so a listener that reads it gets the new amount.
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
  } else if (id == kEnergyRow) {
    GameDatas::SetEnergy(GameDatas::Energy() + units);
    if (cell) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Energy, cell->transform().position());
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Energy);
  } else if (id == kDroneExpRow) {
    Drone_Saved_Datas::SetDroneExp(Drone_Saved_Datas::GetDroneExp() + units);
    if (cell) GrantEffect(*cell, units, DataShopPack::SpriteReward(kResourceRewards[2]));
  } else if (id >= kDroneRows) {
    const int drone = item + kFirstDrone;
    Drone_Saved_Datas::SetDroneCards(drone, Drone_Saved_Datas::GetDroneCards(drone) + units);
    if (cell) GrantEffect(*cell, units, DataShopPack::SpriteDrone(drone));
  } else {
    const int ship = item + kFirstShip;
    Player_Saved_Datas::SetPlayerCards(ship, Player_Saved_Datas::GetPlayerCards(ship) + units);
    if (cell) GrantEffect(*cell, units, DataShopPack::SpritePlayer(ship));
  }
  // Adds to the count read at the top, so the row must not be renewed in between.
  SetStockItem(id, sold + count);
  if (cell) cell->SetStockCount(Popup_ArenaShopExchange::StockText(MaxStockCount - sold - count, MaxStockCount));
}

void Arena_Shop::GrantEffect(const Shop_Cell& cell, int number, const engine::Sprite& sprite) const {
  engine::GameObject* popup = PoolingManager::GetObject(EffectGetItem::kPoolId, cell.transform().position());
  // Without an object from the pool, or without the component on it, the effect is dropped; the
  // reward is already stored by then.
  if (EffectGetItem* effect = popup ? popup->GetComponent<EffectGetItem>() : nullptr) effect->SetEffect(number, sprite);
}

void Arena_Shop::OnPressedButtonEsc() {
  // Also stops an unfinished appear sequence, the renewal clock and an earlier hide, so a second
  // press starts the hiding over and onExit still runs once.
  StopAllRoutines();
  motion_ = StartRoutine(Hide());
}
