/*
 * Shortens amounts by integer division, so 1999 counts as 1 thousand, and looks up the coins of
 * real-money packs.
 */
#include "game/records/coins/Board_ShopCoins.h"

#include "game/foundation/helpers/NumberText.h"

std::string Board_ShopCoins::GetShortNumber(int number) {
  if (number < 1000) return std::to_string(number);
  if (number < 1000000) return NumberText::Format(number / 1000, "0'K'");
  if (number < 1000000000) return NumberText::Format(number / 1000000, "0'M'");
  return NumberText::Format(number / 1000000000, "0'B'");
}

int Board_ShopCoins::IAPCoins(int k, int techLabLevel) {
  // k must be 0..2, as it indexes the table directly. Pack 2 gives 24000000 from level 8.
  const int coins = allIAPValues[static_cast<std::size_t>(k)];
  return k == 2 && techLabLevel >= lvBigSale ? coins * 2 : coins;
}
