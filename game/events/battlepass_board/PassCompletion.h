#pragma once
// The mission pass's completion reward, given once per installation when the levels tab is
// built at the last level: ship 10022, or for a player who owns it a trade of 1,000 gems and
// 100,000 coins. The state under "BATTLEPASS_IS_CLAIM_BONUS" runs 0 -> 1 (ship given) or
// 0 -> 2 (trade taken) and stays. The trade is stored only when confirmed: left by its exit, it
// is offered again at the next build.
#include "game/records/bundles/Shop_Pack.h"

namespace PassCompletion {

inline constexpr int kTradeGems = 1000;
inline constexpr int kTradeCoins = 100000;

enum class Step { None, ShipGiven, TradeOffered };

// Gives the ship (unlocked for free, state 1) or answers that the trade is to be offered.
Step Check();
// The trade's two bundles, gems then coins.
Shop_Pack TradeGems();
Shop_Pack TradeCoins();
// The trade confirmed: state 2 and the gems and coins added; nothing once the state is set.
bool ConfirmTrade();

}  // namespace PassCompletion
