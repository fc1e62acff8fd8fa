#pragma once
// The medal shop's exchange popup: the event exchange's count picker, paid in arena medals,
// with the row's sold count from the medal shop's store and its reward shown as the shop's
// own picture (the ship or drone itself for cards, the reward picture for resources).
#include "game/events/exchange_board/Popup_Exchange.h"

class Popup_ArenaShopExchange : public Popup_Exchange {
 protected:
  int Balance() const override;
  int Sold(int row) const override;
  void ShowReward(Box_Rewards& box, const Shop_Pack& pack, int units) const override;
};
