#pragma once
// One pack of the market's tables: its number in the group, what it gives, its table price,
// the purchases allowed per draw and the currency of the price.
#include "game/foundation/store/TypeResource.h"

struct DataPack {
  int indexPack = 0;
  int packValues = 0;
  int packPrice = 0;
  int maxStock = 0;
  TypeResource typePrice = TypeResource::Coins;
};
