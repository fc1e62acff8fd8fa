#pragma once
// The coin tab of the shop board: gem packs that turn gems into coins (half as many again
// while the supply-gift coin slot runs, said on their cells) and real-money coin packs, the
// largest giving double from tech lab level 8 under a tag. Prices of the real-money packs
// show "Opps!" until the store is ready.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class Shop_Cell;

class Board_ShopCoinsView : public Board {
 public:
  // ---- scene data ----
  ShopScroll scroll;                                    // the list
  std::vector<engine::Ref<Shop_Cell>> allShopcells;     // gem pack c at position c
  std::vector<engine::Ref<Shop_Cell>> allShopIAPCells;  // real-money pack k at position k
  std::vector<engine::Sprite> listSprites;
  engine::Ref<engine::GameObject> bigSaleCoins;
  engine::Ref<engine::TextLabel> textBonusCoins;

  // The real-money pack whose purchase runs; -1 before the first.
  int cellID = -1;
  // Whether the coin slot ran when the tab was last laid out.
  bool videoActived = false;

  void Refresh();
  void OnClickBuy(Shop_Cell& cell);
  void OnClickBuyIAP(Shop_Cell& cell);
  // The grant of a completed real-money pack.
  void OnPurchased(bool success);
  void OnInitialized();
  // What a completed real-money pack k grants: its VIP points (the reach-VIP notice on a new
  // level), its coins and the quest's shop purchase; the cell, when given, shows the points
  // and flies the coins.
  static void GrantIAPPack(int k, Shop_Cell* cell);

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void OnEnable() override;

 private:
  engine::Routine WaitForPrices();
  engine::Routine WatchCoinSlot();
};
