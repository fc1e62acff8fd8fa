#pragma once
// The medal shop: a full-screen panel in which arena medals buy ship cards, drone cards, coins,
// energy and drone experience. Its ship and drone rows show a random choice of the catalogue,
// and every row sells up to MaxStockCount units; choice and stock are renewed together every
// timeToReset seconds from the last renewal. A row's purchase goes through the exchange popup,
// which picks the number of units. The arena board and the match lobby share the panel: the
// opener sets onExit and shows it; once the panel has hidden itself it calls onExit once.
//
// All its state is in the device store: per row "ARENA_SHOP_ITEM_ID" + id (the ship or drone
// shown) and "ARENA_SHOP_ITEM_STOCK" + id (units sold), and the renewal stamp
// "TIME_TO_RESET_ARENA_SHOP". Row ids: ship rows 100 + i, drone rows 200 + i, and the coins,
// energy and drone-experience rows 300, 301, 302.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/shop/cells/Shop_Cell.h"

class Popup_ArenaShopExchange;

class Arena_Shop : public engine::Component {
 public:
  using Offer = Board_EventSeasonPass::EventRewards;

  static constexpr int kShipRows = 100, kDroneRows = 200, kResourceRows = 300;
  static constexpr int kCoinsRow = 300, kEnergyRow = 301, kDroneExpRow = 302;
  static constexpr std::string_view kResetKey = "TIME_TO_RESET_ARENA_SHOP";
  static constexpr float kFadeSpeed = 6;    // alpha per second
  static constexpr float kGlideSpeed = 18;  // of the remaining distance per second
  static constexpr float kGlideSnap = 0.01f;
  static constexpr float kGroupsAway = -15;  // x of the row groups before they glide in

  // ---- settings (the scene may override them) ----
  int MaxStockCount = 10;
  int ItemPlayerValue = 1, ItemPlayerCost = 50;
  int ItemDroneValue = 1, ItemDroneCost = 30;
  std::array<int, 3> ItemResourceValues{2000, 30, 3000};  // coins, energy, drone experience
  std::array<int, 3> ItemResourceCost{50, 50, 50};
  double timeToReset = 12600;

  // ---- scene data ----
  // The rows; when a list is empty it is filled from the cells under its group, in order.
  std::vector<engine::Ref<Shop_Cell>> listItemPlayers, listItemDrones, listItemResources;
  engine::Ref<engine::Transform> groupPlayers, groupDrones, groupResources;
  engine::Ref<engine::TextLabel> textMedal, textTime;
  engine::Ref<Popup_ArenaShopExchange> popupExchange;
  GridScroll listArea;
  engine::Ref<engine::Transform> listContent;  // what the scroll view moves
  engine::Ref<engine::SpriteRenderer> cover, background;
  engine::Ref<engine::Transform> panelMedal, pointMedalUp, pointMedalDown;

  // Called once when the panel has finished hiding, then cleared.
  std::function<void()> onExit;

  void Awake() override;
  // Showing the panel: the renewal when due, the rows, the medal balance, the appear sequence.
  void OnEnable() override;

  void OnPressedButtonEsc();
  void OnClickPlayerItem(Shop_Cell& cell);
  // Draws a new choice of ships and drones, fills every row's stock and shows the rows.
  void ResetShop();
  // Shows the rows from the store.
  void InitShop();
  // The renewal when it is due (or the shop never renewed): true when it renewed.
  bool RenewIfDue();

  // What one unit of a row gives and costs, as the exchange popup takes it.
  Offer OfferOf(int id) const;
  // Pays for `count` units of a row, grants them and counts them sold.
  void Purchase(int id, int count);

  static int GetIdItem(int id);
  static int GetStockItem(int id);
  static void SetStockItem(int id, int sold);

 private:
  void ShowRow(Shop_Cell& cell);
  void ShowMedals();
  void GrantEffect(const Shop_Cell& cell, int number, const engine::Sprite& sprite) const;
  Shop_Cell* CellOf(int id) const;
  bool ExchangeOpen() const;

  engine::Routine Appear();
  engine::Routine Hide();
  engine::Routine RenewalClock();

  engine::RoutineHandle motion_, clock_;
};
