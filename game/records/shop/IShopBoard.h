#pragma once
// What the shop board offers to boards that run beside it: switch its tab, or fit its list
// area to a tab again.
#include "game/records/shop/ShopTab.h"

class IShopBoard {
 public:
  virtual ~IShopBoard() = default;
  virtual void OpenTab(ShopTab tab) = 0;
  virtual void UpdateTabState(ShopTab tab) = 0;
};
